#include "settings/ui/language_switch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tolvane::ui {
namespace {

settings::Language& appliedLanguage() {
  static settings::Language language = settings::Language::German;
  return language;
}

}  // namespace

settings::Language activeLanguage() {
  return appliedLanguage();
}

LanguageSwitch::LanguageSwitch(QObject* parent) : QObject(parent) {}

LanguageSwitch::~LanguageSwitch() {
  QCoreApplication::removeTranslator(&m_translator);
  QCoreApplication::removeTranslator(&m_qtTranslator);
}

void LanguageSwitch::apply(settings::Language language) {
  m_language = language;
  appliedLanguage() = language;
  QCoreApplication::removeTranslator(&m_translator);
  QCoreApplication::removeTranslator(&m_qtTranslator);
  const bool german = language == settings::Language::German;
  // Qt's own texts (the buttons of the message boxes, the file dialog) come in English unless
  // Qt's translation is installed too.
  if (german && m_qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qt"), QStringLiteral("_"),
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&m_qtTranslator);
  // Installing posts QEvent::LanguageChange to every window; the windows retranslate themselves.
  if (m_translator.load(german ? QStringLiteral(":/i18n/tolvane_de.qm")
                               : QStringLiteral(":/i18n/tolvane_en.qm")))
    QCoreApplication::installTranslator(&m_translator);
}

QString messageText(const char* key) {
  return QString::fromStdString(settings::MessageText(key, activeLanguage()));
}

}  // namespace tolvane::ui
