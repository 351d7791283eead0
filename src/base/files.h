#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"

namespace tolvane {

// The whole file's bytes.
Result<std::string> readFileBytes(const std::string& path);

// The file as program text, up to its first NUL byte. A file that does not exist reads as no text
// and is no error; a file that exists but cannot be read is an error.
Result<std::string> loadTextFromFile(const std::string& path);

// The lines of a text: CR LF, CR and LF end a line (an LF followed by a CR ends two); the text ends
// at its first NUL; a line end at the very end opens no further line. Lines are not trimmed.
std::vector<std::string_view> TextLines(std::string_view text);

// The text as lines that each end in CR LF (CR LF, CR and LF end a line; a line end at the very
// end opens no further line). The form of the program's own files. NUL bytes stay: a page may hold
// them, and what follows them is page too.
std::string WithCrLfLineEnds(std::string_view text);
// As WithCrLfLineEnds, in place: text grows once, within its capacity where that leaves room, so that
// a large text is not held twice.
void ToCrLfLineEnds(std::string& text);

// One file of a write: where it goes and what it holds.
struct FileWrite {
  std::string path;
  std::string_view bytes;
};

// Writes every file through a temporary file beside it (synced to disk) and replaces the files only
// when all of them are written, so that either all are replaced as a whole or none changes; no
// temporary file stays behind. A path that is a symbolic link writes the file at the end of its
// chain of links (even one that does not exist yet), which keeps its permissions; the links stay.
// An empty path fails before anything is written; an empty list writes nothing.
Status writeFilesAtomically(const std::vector<FileWrite>& files);

// The one-file case of writeFilesAtomically.
Status writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tolvane
