/*
 * Builds the options dialog from three tabs: the general and HTML pages of check boxes, made by
 * the create functions, and the LanguagesPage. load and store copy each TGlobalVars flag to and
 * from its box and hand the languages to the page, and the OK button follows the page's
 * acceptableChanged signal. The scripts rule is applied in two ways: a click on the scripts box,
 * and the scripts or auto-save box losing focus, each turn auto-save on while scripts are on.
 */
#include "settings/ui/options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "settings/ui/languages_page.h"

namespace tolvane::ui {
namespace {

// Makes an unparented box with the given object name; adding it to a page's layout later gives it
// its parent.
QCheckBox* checkBox(const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

QFrame* separatorLine() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// The stretch below the group keeps the group at the top of a tall page.
QWidget* pageWith(const char* name, QGroupBox* group) {
  auto* page = new QWidget;
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addStretch(1);
  return page;
}

}  // namespace

TfrmOptions::TfrmOptions(QWidget* parent) : QDialog(parent) {
  setObjectName("frmOptions");
  setWindowTitle(tr("Options"));

  auto* pages = new QTabWidget;
  pages->setObjectName("PageControl1");
  // The create functions set the box members, so they must run before the connection and the event
  // filter at the end of the constructor use bxScripts and bxAutoSave.
  pages->addTab(createGeneralPage(), tr("General"));
  pages->addTab(createHtmlPage(), tr("HTML"));
  m_languages = new LanguagesPage;
  pages->addTab(m_languages, tr("Languages"));

  auto* buttons = new QDialogButtonBox;
  QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName("btnOK");
  ok->setDefault(true);
  // Cancel has no text, only the standard icon, with its name in the tooltip.
  QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  cancel->setObjectName("btnCancel");
  cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  cancel->setToolTip(tr("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // OK is disabled while a language field holds text that is no tag.
  connect(m_languages, &LanguagesPage::acceptableChanged, ok, &QWidget::setEnabled);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  layout->addWidget(buttons);
  // Never smaller than the boxes need: some languages need more than the usual width.
  setFixedSize(std::max(294, sizeHint().width()), std::max(293, sizeHint().height()));

  // clicked is sent only for the user's action, not by setChecked, so load can show stored flags
  // that break the rule.
  connect(bxScripts, &QCheckBox::clicked, this, &TfrmOptions::bxScriptsClick);
  // Leaving either box re-applies the rule: if auto-save is unticked while scripts are on, it is
  // ticked again when the focus leaves the box.
  for (QCheckBox* box : {bxScripts, bxAutoSave}) box->installEventFilter(this);
}

QWidget* TfrmOptions::createGeneralPage() {
  bxFilter = checkBox("bxFilter", tr("Filter duplicate entries"));
  bxDelete = checkBox("bxDelete", tr("Text blocks may be emptied"));
  bxMSWord = checkBox("bxMSWord", tr("Use the word processor as the default editor"));
  bxAutoSave = checkBox("bxAutoSave", tr("Save automatically on every change"));

  auto* group = new QGroupBox;
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(bxFilter);
  layout->addWidget(bxDelete);
  layout->addWidget(separatorLine());
  layout->addWidget(bxMSWord);
  layout->addWidget(bxAutoSave);
  return pageWith("Allgemein", group);
}

QWidget* TfrmOptions::createHtmlPage() {
  bxPlaintext = checkBox("bxPlaintext", tr("Plain &text"));
  bxImgalt = checkBox("bxImgalt", tr("&Image captions"));
  bxContent = checkBox("bxContent", tr("&Header information"));
  bxValueBox = checkBox("bxValueBox", tr("Value fields"));
  bxScripts = checkBox("bxScripts", tr("Scripts"));
  bxAttributes = checkBox("bxAttributes", tr("&Attribute texts"));
  bxAttributes->setToolTip(tr("Tooltips, placeholders and the labels screen readers speak"));
  bxAllElements = checkBox("bxAllElements", tr("Text in all &elements"));
  bxAllElements->setToolTip(
      tr("The running text of every element that shows text, not only of the classic ones"));
  bxTranslateNo = checkBox("bxTranslateNo", tr("Honour translate=\"no\""));
  bxTranslateNo->setToolTip(
      tr("Leave out what the page marks with translate=\"no\" or the class notranslate"));
  bxSkipSymbols = checkBox("bxSkipSymbols", tr("Skip texts without letters or digits"));

  auto* group = new QGroupBox(tr("HTML commands"));
  auto* layout = new QVBoxLayout(group);
  for (QCheckBox* box :
       {bxPlaintext, bxImgalt, bxContent, bxValueBox, bxScripts, bxAttributes, bxAllElements})
    layout->addWidget(box);
  layout->addWidget(separatorLine());
  layout->addWidget(bxTranslateNo);
  layout->addWidget(bxSkipSymbols);
  return pageWith("HTML", group);
}

void TfrmOptions::load(const settings::TGlobalVars& vars) {
  // Auto-save last, so that the dialog shows the stored flags even when they break the scripts rule.
  bxFilter->setChecked(vars.ItemsFilter);
  bxDelete->setChecked(vars.EmptyDelete);
  bxPlaintext->setChecked(vars.ViewText);
  bxContent->setChecked(vars.ViewMeta);
  bxImgalt->setChecked(vars.ViewImages);
  bxScripts->setChecked(vars.ViewScripts);
  bxValueBox->setChecked(vars.ViewValue);
  bxAttributes->setChecked(vars.ViewAttributes);
  bxAllElements->setChecked(vars.ViewAllElements);
  bxTranslateNo->setChecked(vars.HonourTranslateNo);
  bxSkipSymbols->setChecked(vars.SkipSymbols);
  bxMSWord->setChecked(vars.UseMSWord);
  bxAutoSave->setChecked(vars.AutoSave);
  // The language fields come last; their setTag may change the page's acceptability and so whether
  // OK is enabled.
  m_languages->load(vars);
}

void TfrmOptions::store(settings::TGlobalVars& vars) const {
  vars.ItemsFilter = bxFilter->isChecked();
  vars.EmptyDelete = bxDelete->isChecked();
  vars.ViewText = bxPlaintext->isChecked();
  vars.ViewMeta = bxContent->isChecked();
  vars.ViewImages = bxImgalt->isChecked();
  vars.ViewScripts = bxScripts->isChecked();
  vars.ViewValue = bxValueBox->isChecked();
  vars.ViewAttributes = bxAttributes->isChecked();
  vars.ViewAllElements = bxAllElements->isChecked();
  vars.HonourTranslateNo = bxTranslateNo->isChecked();
  vars.SkipSymbols = bxSkipSymbols->isChecked();
  vars.UseMSWord = bxMSWord->isChecked();
  vars.AutoSave = bxAutoSave->isChecked();
  // A language field that holds no tag keeps the value vars had on entry.
  m_languages->store(vars);
}

void TfrmOptions::bxScriptsClick() {
  // Only turns auto-save on; unticking scripts leaves auto-save as it is.
  if (bxScripts->isChecked()) bxAutoSave->setChecked(true);
}

bool TfrmOptions::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) bxScriptsClick();
  // Returning the base result lets the focus event still reach the box.
  return QDialog::eventFilter(watched, event);
}

}  // namespace tolvane::ui
