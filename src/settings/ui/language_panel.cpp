/*
 * Shows the source and target tags in a status-bar label, with their display names in the tooltip.
 * It keeps both tags so that retranslateUi can rebuild the text when showLanguages changes them or
 * when the interface language changes.
 */
#include "settings/ui/language_panel.h"

#include <QEvent>

#include "settings/known_languages.h"
#include "settings/ui/language_switch.h"

namespace tolvane::ui {
namespace {

QString tagOrDash(const std::string& tag) {
  // An empty tag is shown as a dash.
  return tag.empty() ? QStringLiteral("–") : QString::fromStdString(tag);
}

// The language's name where the list knows it, else its tag.
QString nameOf(const std::string& tag) {
  const settings::KnownLanguage* known = settings::FindKnownLanguage(tag);
  if (!known) return tagOrDash(tag);
  // The name follows the language active at this call, so a rebuild after LanguageChange picks the
  // new one.
  const std::string_view name =
      activeLanguage() == settings::Language::German ? known->german : known->english;
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

LanguagePanel::LanguagePanel(QWidget* parent) : QLabel(parent) {
  setObjectName("LanguagePanel");
}

void LanguagePanel::showLanguages(const std::string& source, const std::string& target) {
  m_source = source;
  m_target = target;
  retranslateUi();
}

void LanguagePanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QLabel::changeEvent(event);
}

void LanguagePanel::retranslateUi() {
  // When both tags are empty, the label text and the tooltip are both cleared.
  const bool known = !m_source.empty() || !m_target.empty();
  setText(known ? tr("Languages: %1 → %2").arg(tagOrDash(m_source), tagOrDash(m_target)) : QString());
  setToolTip(known ? QStringLiteral("%1 → %2").arg(nameOf(m_source), nameOf(m_target)) : QString());
}

}  // namespace tolvane::ui
