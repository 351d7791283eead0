#pragma once

#include <QWidget>

#include "settings/settings.h"

class QLabel;

namespace tolvane::ui {

class LanguageField;

// The options' page of the languages: the source and the target language, each chosen from the
// known languages or typed as a tag. While a field holds no tag the page says so and is not
// acceptable.
class LanguagesPage : public QWidget {
  Q_OBJECT
 public:
  explicit LanguagesPage(QWidget* parent = nullptr);

  void load(const settings::TGlobalVars& vars);
  // Stores the fields' tags; a field that holds no tag leaves its setting as it was.
  void store(settings::TGlobalVars& vars) const;

 signals:
  // Whether both fields are empty or hold a tag; told whenever a field's text changes.
  void acceptableChanged(bool acceptable);

 private:
  void check();

  LanguageField* m_source;
  LanguageField* m_target;
  QLabel* m_problem;  // names the text that is no tag
};

}  // namespace tolvane::ui
