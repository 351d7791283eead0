#pragma once

#include <string>
#include <string_view>

#include "exchange/export_document.h"

namespace tolvane {

// How an import ended.
struct ImportResult {
  enum class Outcome { Written, MissingInput, Failed };
  Outcome outcome = Outcome::Written;
  std::string error;        // Failed: the file and the reason (an input that cannot be read, an output that
                            // cannot be written)
  std::string missingFile;  // MissingInput: the input file that does not exist
};

// Puts the text file's entries into the template and writes the page to outputFile, with CR LF line
// ends, in the encoding ImportResultBytes chooses: the page's own when nothing translated changed
// its declaration. With a targetLanguage the page is marked as written in it (SetPageLanguage).
// Nothing is written when either input file does not exist.
ImportResult ImportDocument(const std::string& textFile, const std::string& templateFile,
                            const std::string& outputFile, std::string_view targetLanguage = {},
                            const ProgressCallback& progress = {});

}  // namespace tolvane
