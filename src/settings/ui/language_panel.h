#pragma once

#include <QLabel>
#include <string>

namespace tolvane::ui {

// The status bar's panel of the languages: "Languages: en → de", with their names in the tooltip,
// in the language of the user interface; empty while neither language is known.
class LanguagePanel : public QLabel {
  Q_OBJECT
 public:
  explicit LanguagePanel(QWidget* parent = nullptr);

  // source and target are tags, empty when not known.
  void showLanguages(const std::string& source, const std::string& target);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslateUi();

  std::string m_source;
  std::string m_target;
};

}  // namespace tolvane::ui
