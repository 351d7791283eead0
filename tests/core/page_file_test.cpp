/*
 * Exercises writeFileAtomically and writeFilesAtomically against a fresh temporary folder for each
 * test. The fixture builds that folder from the process id and the test name in SetUp and removes
 * it in TearDown. Its path, read and entries helpers let each test compare contents and the exact
 * set of names left behind. The tests require that a group write replaces all its files or none
 * and leaves no temporary file. A failure must report the failing path with the system's error
 * text. Writes must go through symbolic links to their targets, keeping the links and the target's
 * permissions, and a loop of links must be refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/files.h"
#include "support/read_file.h"

namespace tolvane::html {
namespace {

namespace fs = std::filesystem;

class PageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep concurrent runs and separate tests out of each other's
    // folders. Leftovers from an aborted run are removed before the folder is created.
    m_folder = fs::temp_directory_path() / ("tolvane-page-file-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }
  std::string path(const std::string& name) const { return (m_folder / name).string(); }
  std::string read(const std::string& name) { return testing::readFile(path(name)); }
  // Lists only the folder's own entries by file name, not those inside subfolders.
  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path m_folder;
};

// A file in the way of a write: none, an older file, or a folder, which no file can replace.
enum class Before { Missing, File, Folder };

TEST_F(PageFileTest, WritesEveryFileOrNone) {
  struct Case {
    const char* name;
    Before first, second;
  };
  const Case cases[] = {{"both new", Before::Missing, Before::Missing},
                        {"both replaced", Before::File, Before::File},
                        {"second blocked, first old", Before::File, Before::Folder},
                        {"second blocked, first new", Before::Missing, Before::Folder},
                        {"first blocked", Before::Folder, Before::File}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, since the previous case left its own files behind.
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    std::set<std::string> before;
    for (auto [name, state] : {std::pair{"a.txt", c.first}, std::pair{"b.txt", c.second}}) {
      if (state == Before::File) {
        ASSERT_TRUE(writeFileAtomically(path(name), std::string("old ") + name));
      }
      if (state == Before::Folder) fs::create_directory(path(name));
      // before records every name present ahead of the write, which is exactly the set a blocked
      // write must leave.
      if (state != Before::Missing) before.insert(name);
    }
    const bool blocked = c.first == Before::Folder || c.second == Before::Folder;

    // A folder in either place blocks the whole group. For example, with the first file old and
    // the second a folder, a.txt keeps "old a.txt" and nothing is created.
    Status status = writeFilesAtomically({{path("a.txt"), "new a"}, {path("b.txt"), "new b"}});

    EXPECT_EQ(static_cast<bool>(status), !blocked) << status.error;
    if (blocked) {
      EXPECT_NE(status.error.find(c.first == Before::Folder ? path("a.txt") : path("b.txt")),
                std::string::npos);
      EXPECT_EQ(entries(), before);  // nothing new, no temporary file left
      if (c.first == Before::File) {
        EXPECT_EQ(read("a.txt"), "old a.txt");
      }
      if (c.second == Before::File) {
        EXPECT_EQ(read("b.txt"), "old b.txt");
      }
    } else {
      EXPECT_EQ(entries(), (std::set<std::string>{"a.txt", "b.txt"}));
      EXPECT_EQ(read("a.txt"), "new a");
      EXPECT_EQ(read("b.txt"), "new b");
    }
  }
}

// The second file's parent folder does not exist, so the group fails with the system's error text,
// and the existing a.txt must keep its old bytes.
TEST_F(PageFileTest, AFolderThatCannotBeWrittenLeavesEveryFileAsItWas) {
  ASSERT_TRUE(writeFileAtomically(path("a.txt"), "old"));
  Status status = writeFilesAtomically({{path("a.txt"), "new"}, {path("missing/b.txt"), "new"}});
  EXPECT_FALSE(status);
  EXPECT_NE(status.error.find(path("missing/b.txt")), std::string::npos);
  EXPECT_NE(status.error.find("No such file or directory"), std::string::npos);
  EXPECT_EQ(read("a.txt"), "old");
  EXPECT_EQ(entries(), std::set<std::string>{"a.txt"});
}

TEST_F(PageFileTest, WritingThroughSymbolicLinksChangesTheFileTheyLeadTo) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link name, what it points to
    const char* written;                                     // the file that gets the bytes
    bool exists = true;                                      // it is there before the write
  };
  // In the dangling case there is no target file before the write, so the write must create it
  // where the link points.
  const Case cases[] = {
      {"relative link into another folder", {{"page.html", "real/page.html"}}, "real/page.html"},
      {"absolute link", {{"page.html", "@/real/page.html"}}, "real/page.html"},
      {"chain of links",
       {{"page.html", "second.html"}, {"second.html", "real/third.html"}},
       "real/third.html"},
      {"link in a folder to a file beside it", {{"real/page.html", "target.html"}}, "real/target.html"},
      {"dangling link", {{"page.html", "real/new.html"}}, "real/new.html", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(m_folder);
    fs::create_directories(m_folder / "real");
    const fs::path written = m_folder / c.written;
    if (c.exists) {
      ASSERT_TRUE(writeFileAtomically(written.string(), "old"));
      // Narrow, recognisable permissions let the check after the write show that they were kept
      // rather than reset.
      fs::permissions(written, fs::perms::owner_read | fs::perms::owner_write);
    }
    // An @ marks an absolute target: the leading "@/" is cut off and the rest is placed under the
    // test folder. Other targets stay relative to the link's own folder, as the case inside real
    // shows.
    for (const auto& [link, to] : c.links)
      fs::create_symlink(to.starts_with('@') ? (m_folder / to.substr(2)).string() : to, m_folder / link);

    // The write goes through the first link of each chain.
    ASSERT_TRUE(writeFileAtomically(path(c.links.front().first), "new"));

    EXPECT_EQ(read(c.written), "new");
    for (const auto& [link, to] : c.links) EXPECT_TRUE(fs::is_symlink(m_folder / link)) << link;
    if (c.exists) {
      EXPECT_EQ(fs::status(written).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write);
    }
    size_t files = 0;
    // is_regular_file follows links, so !is_symlink leaves out the link entries and only real
    // files are counted.
    for (const auto& entry : fs::recursive_directory_iterator(m_folder))
      files += entry.is_regular_file() && !entry.is_symlink();
    EXPECT_EQ(files, 1u);  // the written file only: no temporary file left
  }
}

// Two links pointing at each other cannot be resolved. The write must fail with the system's loop
// error text, name the path it was given, and leave both links untouched with no new file.
TEST_F(PageFileTest, ALoopOfLinksIsAnErrorAndWritesNothing) {
  fs::create_symlink("b.html", m_folder / "a.html");
  fs::create_symlink("a.html", m_folder / "b.html");
  Status status = writeFileAtomically(path("a.html"), "new");
  EXPECT_FALSE(status);
  EXPECT_NE(status.error.find(path("a.html")), std::string::npos);
  EXPECT_NE(status.error.find("Too many levels of symbolic links"), std::string::npos);
  EXPECT_EQ(entries(), (std::set<std::string>{"a.html", "b.html"}));
  EXPECT_TRUE(fs::is_symlink(m_folder / "a.html"));
}

}  // namespace
}  // namespace tolvane::html
