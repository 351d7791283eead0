#pragma once

#include <string>
#include <string_view>

#include "exchange/export_document.h"

namespace tolvane {

// Puts the text file's entries into the template and writes the page to outputFile, with CR LF line
// ends, in the encoding ImportResultBytes chooses: the page's own when nothing translated changed
// its declaration. With a targetLanguage the page is marked as written in it (SetPageLanguage).
// Nothing is written when either input file does not exist (Missing, naming it); an input that
// cannot be read or an output that cannot be written fails with the file and the reason.
Status ImportDocument(const std::string& textFile, const std::string& templateFile,
                      const std::string& outputFile, std::string_view targetLanguage = {},
                      const ProgressCallback& progress = {});

}  // namespace tolvane
