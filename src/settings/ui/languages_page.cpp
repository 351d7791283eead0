/*
 * Lays out the two language fields with a note and a problem label, and checks the fields whenever
 * either one's text changes. check() decides whether the page is acceptable, shows the problem and
 * emits acceptableChanged; load and store move the tags between the fields and a TGlobalVars.
 */
#include "settings/ui/languages_page.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "settings/ui/language_field.h"
#include "settings/ui/language_switch.h"

namespace tolvane::ui {

LanguagesPage::LanguagesPage(QWidget* parent)
    : QWidget(parent),
      m_source(new LanguageField(activeLanguage())),
      m_target(new LanguageField(activeLanguage())),
      m_problem(new QLabel) {
  setObjectName("Sprachen");
  m_source->setObjectName("cbSourceLanguage");
  m_target->setObjectName("cbTargetLanguage");
  m_source->lineEdit()->setPlaceholderText(tr("As the page says"));
  m_target->lineEdit()->setPlaceholderText(tr("None"));
  auto* note = new QLabel(
      tr("Pages saved or imported are marked with the target language (lang, and dir for right-to-left "
         "scripts)."));
  note->setWordWrap(true);
  m_problem->setObjectName("lblLanguageProblem");
  m_problem->setWordWrap(true);
  m_problem->setStyleSheet(QStringLiteral("color: #b00000"));

  auto* fields = new QFormLayout;
  fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
  fields->addRow(tr("&Source language:"), m_source);
  fields->addRow(tr("&Target language:"), m_target);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(note);
  layout->addWidget(m_problem);
  layout->addStretch(1);

  // Any change to a field's text, including one made by setTag in load, re-runs check.
  for (LanguageField* field : {m_source, m_target})
    connect(field, &QComboBox::editTextChanged, this, &LanguagesPage::check);
  // Runs once for the empty fields, which are acceptable, so the problem label starts hidden.
  check();
}

void LanguagesPage::load(const settings::TGlobalVars& vars) {
  m_source->setTag(vars.SourceLanguage);
  m_target->setTag(vars.TargetLanguage);
}

void LanguagesPage::store(settings::TGlobalVars& vars) const {
  // A nullopt tag leaves the setting unchanged; an empty tag clears it to mean none.
  if (auto tag = m_source->tag()) vars.SourceLanguage = *tag;
  if (auto tag = m_target->tag()) vars.TargetLanguage = *tag;
}

void LanguagesPage::check() {
  // The source is checked first, so only one bad field is named at a time: the source when both
  // are bad.
  const LanguageField* wrong = !m_source->tag() ? m_source : !m_target->tag() ? m_target : nullptr;
  const QString problem = wrong ? tr("\"%1\" is no language tag. Choose a language from the list or type "
                                     "a tag such as de, en-GB or pt-BR.")
                                      .arg(wrong->currentText().trimmed())
                                : QString();
  m_problem->setText(problem);
  m_problem->setVisible(!problem.isEmpty());
  emit acceptableChanged(problem.isEmpty());
}

}  // namespace tolvane::ui
