#include "blocks/page_markup.h"

#include "blocks/browser_view.h"
#include "blocks/page_language.h"
#include "html/document.h"

namespace tolvane {

html::Document* GetHTMLDocument(BrowserView& browser) {
  return browser.currentDocument();
}

std::string GetPageMarkup(BrowserView& browser) {
  html::Document* document = GetHTMLDocument(browser);
  return document ? document->markup() : std::string();
}

Status SaveTextToFile(std::string_view text, const std::string& fileName) {
  return writeFileAtomically(fileName, WithCrLfLineEnds(text.substr(0, text.find('\0'))));
}

Status SaveCurrentDocument(BrowserView& browser, DocumentState& state, std::string_view targetLanguage) {
  if (state.CurrentFileName().empty()) return {};
  // An empty page is a page too: its file is written empty. Only no page at all writes nothing.
  if (html::Document* document = GetHTMLDocument(browser)) {
    SetPageLanguage(*document, targetLanguage);  // an edit of the live document, as the file will hold it
    // An unedited page is written from the bytes it was read from, without a copy of them.
    const std::string edited = document->edited() ? document->markup() : std::string();
    Status status = writeFileAtomically(
        state.CurrentFileName(), document->edited() ? std::string_view(edited) : document->bytes());
    if (!status) return status;
  }
  state.saved();
  return {};
}

}  // namespace tolvane
