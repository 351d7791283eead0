/*
 * Builds the language combo box from the known-language list, with "name (tag)" as each entry's
 * text and the tag as its item data, and converts between the field's text and a tag. tag() turns
 * the typed or chosen text back into a tag, trying the entries first and canonicalizing otherwise;
 * setTag shows a stored tag and selects its entry where one exists.
 */
#include "settings/ui/language_field.h"

#include <QCompleter>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "settings/known_languages.h"
#include "settings/language_tag.h"

namespace tolvane::ui {

LanguageField::LanguageField(settings::Language names, QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);  // a tag typed is taken as it stands, not added to the list
  std::vector<std::pair<QString, QString>> entries;  // text, tag
  for (const settings::KnownLanguage& language : settings::KnownLanguages()) {
    const std::string_view name = names == settings::Language::German ? language.german : language.english;
    const QString tag = QString::fromUtf8(language.tag.data(), static_cast<qsizetype>(language.tag.size()));
    entries.emplace_back(QStringLiteral("%1 (%2)").arg(
                             QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), tag),
                         tag);
  }
  // Sorted by the shown text with the locale's collation, so the names are ordered for the
  // interface language.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
  for (const auto& [text, tag] : entries) addItem(text, tag);
  // No entry is chosen at first, so the field starts empty.
  setCurrentIndex(-1);
  // "arab" or "(ar" finds Arabic: the completer searches anywhere in an entry, not only at its start.
  completer()->setFilterMode(Qt::MatchContains);
  completer()->setCaseSensitivity(Qt::CaseInsensitive);
  completer()->setCompletionMode(QCompleter::PopupCompletion);
}

std::optional<std::string> LanguageField::tag() const {
  const QString text = currentText().trimmed();
  // An empty field is a valid "none" and gives an empty tag, not nullopt.
  if (text.isEmpty()) return std::string();
  for (int i = 0; i < count(); ++i) {
    const QString entry = itemText(i);
    // Matches the whole entry text, or its name before the last " (", with case ignored: "deutsch"
    // finds "Deutsch (de)" and gives that entry's item data.
    if (entry.compare(text, Qt::CaseInsensitive) == 0 ||
        entry.left(entry.lastIndexOf(QStringLiteral(" ("))).compare(text, Qt::CaseInsensitive) == 0)
      return itemData(i).toString().toStdString();
  }
  QString tagText = text;
  // Takes the text inside the last parentheses when the text ends with ")": "X (en-gb)" has open 2
  // and size 9, so mid(3, 5) gives "en-gb".
  if (const qsizetype open = text.lastIndexOf('('); open >= 0 && text.endsWith(')'))
    tagText = text.mid(open + 1, text.size() - open - 2);
  return settings::CanonicalLanguageTag(tagText.toStdString());
}

void LanguageField::setTag(const std::string& tag) {
  // The tag is looked up in its canonical form, or as given when it has none; when no entry
  // matches, index -1 clears the choice and the raw tag is shown as edit text.
  const int index = findData(QString::fromStdString(settings::CanonicalLanguageTag(tag).value_or(tag)));
  setCurrentIndex(index);
  if (index < 0) setEditText(QString::fromStdString(tag));
}

}  // namespace tolvane::ui
