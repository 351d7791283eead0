#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>

namespace tolvane {
namespace {

Status failure(const char* what, const std::string& path, int error) {
  return Status::failed(std::string(what) + " \"" + path + "\": " + std::strerror(error));
}

mode_t currentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Calls line(text) for every line of text, without its end: CR LF, LF or a lone CR.
// The next CR and the next LF are each searched once and kept until passed, so that the text is
// read once whatever its line ends.
template <typename LineFn>
void forEachLine(std::string_view text, LineFn line) {
  const char* p = text.data();
  const char* const end = p + text.size();
  auto next = [end](const char* from, char c) {
    const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
  };
  const char* nextCr = next(p, '\r');
  const char* nextLf = next(p, '\n');
  while (p < end) {
    if (nextCr < p) nextCr = next(p, '\r');
    if (nextLf < p) nextLf = next(p, '\n');
    const char* stop = std::min(nextCr, nextLf);
    line(std::string_view(p, static_cast<size_t>(stop - p)));
    p = stop;
    if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
  }
}

}  // namespace

Result<std::string> readFileBytes(const std::string& path) {
  struct stat info {};
  if (path.empty()) return {Status::failed("Cannot open file \"\": no file name given")};
  if (::stat(path.c_str(), &info) != 0) return {failure("Cannot open file", path, errno)};
  if (S_ISDIR(info.st_mode)) return {failure("Cannot open file", path, EISDIR)};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {failure("Cannot open file", path, errno ? errno : EACCES)};
  std::string content(static_cast<size_t>(info.st_size), '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  content.resize(static_cast<size_t>(in.gcount()));
  // A file that grew while it was read (or a special file without a size) is read to its end.
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    content.append(chunk, static_cast<size_t>(in.gcount()));
  if (in.bad()) return {failure("Cannot read file", path, errno ? errno : EIO)};
  return {{}, std::move(content)};
}

Result<std::string> loadTextFromFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) return {};
  Result<std::string> read = readFileBytes(path);
  if (size_t nul = read.value.find('\0'); nul != std::string::npos) read.value.resize(nul);
  return read;
}

std::vector<std::string_view> TextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  forEachLine(text.substr(0, text.find('\0')), [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

std::string WithCrLfLineEnds(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  forEachLine(text, [&](std::string_view line) { out.append(line).append("\r\n"); });
  return out;
}

void ToCrLfLineEnds(std::string& text) {
  size_t size = 0;
  forEachLine(text, [&](std::string_view line) { size += line.size() + 2; });
  if (size == text.size()) return;  // every line already ends in CR LF
  size_t unread = text.size();
  text.resize(size);
  // Filled from the back: each byte read gives at least one, so no byte is written over before it is read.
  char* out = text.data() + size;
  if (text[unread - 1] != '\r' && text[unread - 1] != '\n') {
    *--out = '\n';
    *--out = '\r';
  }
  while (unread > 0) {
    const char c = text[--unread];
    if (c != '\r' && c != '\n') {
      *--out = c;
      continue;
    }
    if (c == '\n' && unread > 0 && text[unread - 1] == '\r') --unread;
    *--out = '\n';
    *--out = '\r';
  }
}

namespace {

// A file written beside its destination and not yet in its place.
struct StagedFile {
  std::string path;       // the destination
  std::string temporary;  // holds the new bytes until renamed over path
  std::string backup;     // a hard link of the replaced file while later files may still fail
  bool placed = false;    // temporary was renamed over path
};

// The file that path names at the end of its chain of symbolic links: writing there keeps the
// links and changes the page they lead to. A dangling link names the file to create.
Status resolveLinks(const std::string& path, std::string& target) {
  constexpr int kMostLinks = 40;  // as many as the kernel follows before it reports a loop
  target = path;
  for (int followed = 0; followed <= kMostLinks; ++followed) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {};
    std::string link(PATH_MAX, '\0');
    ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
    if (length < 0) return failure("Cannot create file", path, errno);
    if (static_cast<size_t>(length) == link.size()) return failure("Cannot create file", path, ENAMETOOLONG);
    link.resize(static_cast<size_t>(length));
    const size_t slash = target.rfind('/');
    target = link.starts_with('/') || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
  }
  return failure("Cannot create file", path, ELOOP);
}

Status writeTemporary(const std::string& path, std::string_view bytes, std::string& temporary) {
  temporary = path + ".tmp-XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) {
    temporary.clear();
    return failure("Cannot create file", path, errno);
  }
  struct stat existing {};
  // The new file keeps the old one's permissions; a new file gets the usual ones.
  ::fchmod(fd, ::stat(path.c_str(), &existing) == 0 ? existing.st_mode & 07777 : 0644 & ~currentUmask());
  const char* data = bytes.data();
  size_t left = bytes.size();
  int error = 0;
  while (left > 0 && error == 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error = written < 0 ? errno : EIO;
    } else {
      data += written;
      left -= static_cast<size_t>(written);
    }
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return {};
  ::unlink(temporary.c_str());
  temporary.clear();
  return failure("Cannot write file", path, error);
}

// Puts back what the placed files replaced and removes every temporary file and backup.
void undoStaging(std::vector<StagedFile>& staged) {
  for (StagedFile& file : staged) {
    if (file.placed) {
      if (!file.backup.empty())
        ::rename(file.backup.c_str(), file.path.c_str());
      else
        ::unlink(file.path.c_str());  // there was no file before
    } else {
      if (!file.temporary.empty()) ::unlink(file.temporary.c_str());
      if (!file.backup.empty()) ::unlink(file.backup.c_str());
    }
  }
}

// Renames every temporary file over its destination. A file that a later failure may have to put
// back is first kept as a hard link, so that the old bytes stay on disk until all are in place.
Status placeAll(std::vector<StagedFile>& staged) {
  for (size_t i = 0; i < staged.size(); ++i) {
    StagedFile& file = staged[i];
    if (i + 1 < staged.size()) {
      std::string backup = file.temporary + ".old";
      if (::link(file.path.c_str(), backup.c_str()) == 0)
        file.backup = std::move(backup);
      else if (errno != ENOENT)
        return failure("Cannot replace file", file.path, errno);
    }
    if (::rename(file.temporary.c_str(), file.path.c_str()) != 0)
      return failure("Cannot create file", file.path, errno);
    file.placed = true;
  }
  for (StagedFile& file : staged)
    if (!file.backup.empty()) ::unlink(file.backup.c_str());
  return {};
}

}  // namespace

Status writeFilesAtomically(const std::vector<FileWrite>& files) {
  std::vector<StagedFile> staged;
  staged.reserve(files.size());
  Status status;
  for (const FileWrite& file : files) {
    StagedFile& next = staged.emplace_back();
    if (file.path.empty()) {
      status = Status::failed("Cannot create file \"\": no file name given");
      break;
    }
    status = resolveLinks(file.path, next.path);
    if (status) status = writeTemporary(next.path, file.bytes, next.temporary);
    if (!status) break;
  }
  if (status) status = placeAll(staged);
  if (!status) undoStaging(staged);
  return status;
}

Status writeFileAtomically(const std::string& path, std::string_view bytes) {
  return writeFilesAtomically({{path, bytes}});
}

}  // namespace tolvane
