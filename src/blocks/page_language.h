#pragma once

#include <string>
#include <string_view>

namespace tolvane {

namespace html {
class Document;
}

// The page's own language, read as a browser reads it: the root element's lang, else its xml:lang,
// else what the last META http-equiv="Content-Language" names when that is a single tag (a list
// names none). White space at the ends is dropped. Empty when the page names none, or says with
// lang="" that its language is unknown.
std::string PageLanguage(html::Document& document);

// The language the page is translated from: chosen when that is set, else the page's own.
std::string SourceLanguageOf(html::Document& document, std::string_view chosen);

// Marks the page as written in targetLanguage, as edits of the root element: its lang set to the
// target (added where missing), its xml:lang too where it has one, and its dir set to "rtl" for a
// right-to-left language or, for another, from "rtl" to "ltr" (an absent dir and dir="auto" are
// left alone). An attribute that already says so, case aside, is not touched, so a page in the
// target language stays unedited. Nothing changes for an empty target, nor for a page whose html
// element is implied (it has no start tag to hold the attributes). Returns whether the page changed.
bool SetPageLanguage(html::Document& document, std::string_view targetLanguage);

}  // namespace tolvane
