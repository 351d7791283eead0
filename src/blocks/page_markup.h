#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "blocks/document_state.h"

namespace tolvane {

class BrowserView;
namespace html {
class Document;
}

// The browser's current document, or nullptr.
html::Document* GetHTMLDocument(BrowserView& browser);

// The whole page in its own encoding (doctype, line ends and all); empty when there is no page.
std::string GetPageMarkup(BrowserView& browser);

// Writes program text as a file in UTF-8: every line (ended by CR LF, CR or LF; an LF followed by a
// CR counts as two ends) followed by CR LF, up to the text's first NUL. An empty text gives an empty file.
Status SaveTextToFile(std::string_view text, const std::string& fileName);

// Writes the page markup over the state's file, which is then saved; with a targetLanguage the page
// is first marked as written in it (SetPageLanguage). Nothing is written when there is no file (the
// state stays) or the browser holds no document; an empty page gives an empty file. A failed write
// leaves the state as it was and names the file and the reason.
Status SaveCurrentDocument(BrowserView& browser, DocumentState& state,
                               std::string_view targetLanguage = {});

}  // namespace tolvane
