#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "blocks/headless_view.h"
#include "blocks/page_markup.h"
#include "support/read_file.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

class SaveCurrentDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("tolvane-save-" + std::to_string(::getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  fs::path m_folder;
};

TEST_F(SaveCurrentDocumentTest, WritesWhatTheViewHoldsAnEmptyPageToo) {
  struct Case {
    const char* name;
    std::optional<std::string> page;  // nullopt: the view holds no document
    bool fileBefore;
    bool throughLink;  // the state's file is a symbolic link to the page's file
  };
  const Case cases[] = {{"page over its file", "<p>x</p>\r\n", true, false},
                        {"page to a new file", "<p>x</p>\r\n", false, false},
                        {"empty page over its file", "", true, false},
                        {"empty page to a new file", "", false, false},
                        {"no document", std::nullopt, true, false},
                        {"no document, no file", std::nullopt, false, false},
                        {"page through a link", "<p>x</p>\r\n", true, true},
                        {"empty page through a link", "", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = m_folder / "page.html";
    const fs::path link = m_folder / "link.html";
    fs::remove(file);
    fs::remove(link);
    if (c.fileBefore) {
      ASSERT_TRUE(writeFileAtomically(file.string(), "old"));
    }
    if (c.throughLink) fs::create_symlink("page.html", link);
    HeadlessView view;
    if (c.page) view.show(html::Document::fromBytes(*c.page));
    DocumentState state((c.throughLink ? link : file).string());
    state.edited("");

    ASSERT_TRUE(SaveCurrentDocument(view, state));

    EXPECT_FALSE(state.DocModified());
    EXPECT_EQ(fs::is_symlink(link), c.throughLink);
    if (c.page || c.fileBefore) {
      EXPECT_EQ(testing::readFile(file), c.page.value_or("old"));
    } else {
      EXPECT_FALSE(fs::exists(file));
    }
  }
}

// The file holds the page's markup, edited or not, in the page's own encoding; an unedited page
// is its bytes as they were read.
TEST_F(SaveCurrentDocumentTest, WritesThePagesMarkupEditedOrNot) {
  for (const auto& entry : fs::directory_iterator(TOLVANE_FIXTURES)) {
    if (entry.path().extension() != ".html") continue;
    const std::string original = testing::readFile(entry.path());
    for (const bool edit : {false, true}) {
      SCOPED_TRACE(entry.path().filename().string() + (edit ? " edited" : " unedited"));
      HeadlessView view;
      view.show(html::Document::fromBytes(original));
      html::Document& page = *view.currentDocument();
      bool edited = false;
      for (size_t i = 0; edit && !edited && i < page.length(); ++i)
        edited = page.item(i).setAttribute("lang", "\xC3\xA9");  // the first element with a start tag
      ASSERT_EQ(edited, edit);
      DocumentState state((m_folder / "saved.html").string());
      ASSERT_TRUE(SaveCurrentDocument(view, state));
      const std::string saved = testing::readFile(state.CurrentFileName());
      EXPECT_EQ(saved, page.markup());
      EXPECT_EQ(saved == original, !edit);
    }
  }
}

// Saving gives the page the target language as an edit of its root element: a page without a
// target, or already in it, is written as its bytes were read.
TEST_F(SaveCurrentDocumentTest, GivesThePageTheTargetLanguage) {
  struct Case {
    const char* page;
    const char* target;
    const char* saved;  // nullptr: the page as it was read
  };
  const Case cases[] = {
      {"<!DOCTYPE html>\r\n<html lang=en>\r\n<p>x</p></html>\r\n", "", nullptr},
      {"<!DOCTYPE html>\r\n<html lang=en>\r\n<p>x</p></html>\r\n", "EN", nullptr},
      {"<!DOCTYPE html>\r\n<html lang=en>\r\n<p>x</p></html>\r\n", "de",
       "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<p>x</p></html>\r\n"},
      {"<html dir=rtl lang=ar><p lang=ar>x</p></html>", "de",
       "<html dir=\"ltr\" lang=\"de\"><p lang=ar>x</p></html>"},
      {"<html><p>x</p></html>", "fa", "<html lang=\"fa\" dir=\"rtl\"><p>x</p></html>"},
      {"<p>x</p>", "de", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " in " + c.target);
    HeadlessView view;
    view.show(html::Document::fromBytes(c.page));
    DocumentState state((m_folder / "saved.html").string());
    ASSERT_TRUE(SaveCurrentDocument(view, state, c.target));
    const std::string saved = testing::readFile(state.CurrentFileName());
    EXPECT_EQ(saved, c.saved ? c.saved : c.page);
    EXPECT_EQ(view.currentDocument()->markup(), saved);  // the live document holds what the file holds
  }
}

}  // namespace
}  // namespace tolvane
