/*
 * Looks up interface messages by key in a fixed table of German and English texts. MessageText
 * scans the table in order and compares keys ignoring ASCII case. It returns the German text for
 * Language::German, the English text for any other language, and an empty string for an unknown
 * key.
 */
#include "settings/message_table.h"

#include "base/ascii.h"

namespace tolvane::settings {
namespace {

struct Message {
  std::string_view key;
  std::string_view german;
  std::string_view english;
};

// Some texts keep a leading or trailing space, as in " Document name: ", and are returned exactly
// as written.
constexpr Message kMessages[] = {
    {"ResBlockCount", "Textblöcke", "Text blocks"},
    {"ResWords", "Wörter", "Words"},
    {"ResSaveDoc", "Das Dokument wurde verändert. Änderungen speichern?",
     "The document has been changed. Save the changes?"},
    {"InstallWordError", "Die Textverarbeitung ist wahrscheinlich nicht installiert!",
     "The word processor is probably not installed!"},
    {"Res001", "Exportieren", "Export"},
    {"Res002", "Export ist erfolgreich beendet.", "The export has been completed successfully."},
    {"Res003", "Importieren", "Import"},
    {"Res004", "Import ist erfolgreich beendet. Erstellte Dateien laden?",
     "The import has been completed successfully. Load the files created?"},
    {"Res005", "Falscher Dateiname. Import wurde abgebrochen!",
     "Wrong file name. The import has been cancelled!"},
    {"Res006", " Dokumentenname: ", " Document name: "},
    {"Res007", "Ausgangsordner anzeigen", "Show the output folder"},
    {"Res008", "Weiter >", "Next >"},
    {"Res009", "Doppelter Eintrag. Nächsten anzeigen?", "Duplicate entry. Show the next one?"},
    {"Res010", "Doppelte Einträge gefiltert: ", "Duplicate entries filtered: "},
    {"Res011", "Tags-Liste", "Tags list"},
    {"ResExportKept", "Zeilen, deren Übersetzung nicht oder nur zum Teil in die Seite gelangt: ",
     "Rows whose translation does not reach the page, or only in part: "},
};

}  // namespace

// Keys match regardless of case: "res001" finds "Res001".
std::string MessageText(std::string_view key, Language language) {
  for (const Message& message : kMessages)
    if (equalsIgnoringAsciiCase(message.key, key))
      return std::string(language == Language::German ? message.german : message.english);
  // An unknown key cannot be told apart from an empty message.
  return {};
}

}  // namespace tolvane::settings
