#pragma once

#include <optional>
#include <string>

#include "exchange/template_encoding.h"

namespace tolvane {

// The bytes an import writes for page (program text), chosen so that a page read from them, by the
// rules pages are read by, reads as page. The encoding is the recorded one while page declares what
// the untranslated page declared; else the one page declares (UTF-16 labels read as UTF-8, as the
// reader does); else the recorded one; else UTF-8. Where that encoding cannot be written, page is
// written in UTF-8 with its declaration changed to utf-8; where the bytes would be read in another
// encoding (a declaration pushed past the prescan, say), in UTF-8 after a byte order mark. UTF-16 is
// written after its byte order mark.
std::string ImportResultBytes(std::string page, const std::optional<TemplateEncoding>& recorded);

}  // namespace tolvane
