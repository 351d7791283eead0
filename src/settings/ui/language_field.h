#pragma once

#include <QComboBox>
#include <optional>
#include <string>

#include "settings/message_table.h"

namespace tolvane::ui {

// A field for a language tag: an editable list of the known languages by name and tag ("Deutsch
// (de)"), in which typing offers every entry whose text holds what was typed, case ignored. A tag
// that is not in the list may be typed as it stands; an empty field means none.
class LanguageField : public QComboBox {
  Q_OBJECT
 public:
  // The names are given in the language of the user interface.
  explicit LanguageField(settings::Language names, QWidget* parent = nullptr);

  // The tag chosen or typed, in its usual case: an entry's tag, also for its name typed alone or its
  // text; else the tag in the text's last parentheses, or the text itself. Empty for an empty field;
  // nullopt when the text names no tag.
  std::optional<std::string> tag() const;
  // Shows the entry of tag, or the tag as text when it has none.
  void setTag(const std::string& tag);
};

}  // namespace tolvane::ui
