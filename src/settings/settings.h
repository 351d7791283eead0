#pragma once

#include <string>

#include "base/files.h"

namespace tolvane::settings {

// The program's settings record. The field names are the .ini keys. Before LoadSettings every flag
// is false and both strings are empty.
struct TGlobalVars {
  bool ItemsFilter = false;  // list equal texts once, as one group
  bool EmptyDelete = false;  // the editor may write an empty text
  bool ViewText = false;     // list running text and the page title
  bool ViewMeta = false;     // list META contents
  bool ViewImages = false;   // list image captions
  bool ViewValue = false;    // list input values
  bool ViewScripts = false;  // list quoted strings of scripts and event attributes
  bool ViewAttributes = false;     // list attribute texts (title, placeholder, aria-label, ...)
  bool ViewAllElements = false;    // list the running text of every element that shows text
  bool HonourTranslateNo = false;  // leave out what translate="no" or the class notranslate marks
  bool SkipSymbols = false;        // leave out texts without a letter or digit
  bool UseMSWord = false;    // edit blocks in the word processor
  bool AutoSave = false;     // save the page after every block edit
  bool Deutsch = false;      // German user interface
  std::string ExportFolder;  // folder the user chose for export files; empty: beside the page
  std::string SourceLanguage;  // language tag of the pages to translate; empty: what each page says
  std::string TargetLanguage;  // language tag of the translation, written into pages saved; empty: none
};

// Where the settings file of the program at programPath lies: beside it, named after it in lower
// case with ".ini" (".../tolvane" → ".../tolvane.ini"); when that folder is not writable, the same
// name in $XDG_CONFIG_HOME/tolvane/ (default ~/.config/tolvane/).
std::string settingsFilePath(const std::string& programPath);

// Reads the settings from iniPath into vars. A missing or unreadable file, a missing key or a value
// that is no number gives the key's default; ExportFolder is empty when no folder was chosen (also
// when it holds programFolder with a trailing "/", which earlier versions stored by default), and a
// language that is no well-formed tag reads as empty (the tag in its usual case otherwise). Every
// field is set either way; the result tells a file that exists but cannot be read.
Status LoadSettings(TGlobalVars& vars, const std::string& iniPath,
                              const std::string& programFolder);

// Writes the flags, ExportFolder and the languages into iniPath, keeping the file's other lines. The
// file is replaced as a whole or not at all, and a file that cannot be read is not written over; on
// failure the message is "Unable to write to <path>" with the reason.
Status SaveSettings(const TGlobalVars& vars, const std::string& iniPath);

}  // namespace tolvane::settings
