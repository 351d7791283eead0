#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

#include "settings/message_table.h"

namespace tolvane::ui {

// The language of the user interface: installs the forms' translation, so that every open window
// receives QEvent::LanguageChange and retranslates itself, and keeps the language that the message
// table answers in.
class LanguageSwitch : public QObject {
  Q_OBJECT
 public:
  explicit LanguageSwitch(QObject* parent = nullptr);
  ~LanguageSwitch() override;

  void apply(settings::Language language);
  settings::Language language() const { return m_language; }

 private:
  QTranslator m_translator;
  QTranslator m_qtTranslator;  // Qt's own texts
  settings::Language m_language = settings::Language::German;
};

// The language the last LanguageSwitch applied (German before any).
settings::Language activeLanguage();

// The message-table text of key in the active language.
QString messageText(const char* key);

}  // namespace tolvane::ui
