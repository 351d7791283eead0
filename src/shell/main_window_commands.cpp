// The main window's exchange and options commands.
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QStringList>

#include "blocks/ui/web_browser.h"
#include "editing/ui/tags_list.h"
#include "exchange/export_folder.h"
#include "exchange/import_document.h"
#include "settings/ui/language_switch.h"
#include "settings/ui/options_dialog.h"
#include "shell/main_window.h"
#include "shell/user_messages.h"

namespace tolvane::ui {
namespace {

// The export message's note on rows the page keeps: how many, and the first of them.
QString keptRowsNote(const std::vector<size_t>& rows) {
  if (rows.empty()) return {};
  constexpr size_t kRowsShown = 10;  // the text file marks every one
  QStringList shown;
  for (size_t i = 0; i < rows.size() && i < kRowsShown; ++i) shown << QString::number(rows[i]);
  if (rows.size() > kRowsShown) shown << QStringLiteral("…");
  return QStringLiteral("\n\n%1%2 (%3)")
      .arg(messageText("ResExportKept"))
      .arg(rows.size())
      .arg(shown.join(", "));
}

// Where the export went: the folder, and the names of the text file and the template in it.
QString exportedFilesNote(const QString& folder, const ExportFileNames& files) {
  return "\n\n" + TfrmTranslator::tr("Folder: %1\nText file: %2\nTemplate: %3")
                      .arg(QDir::toNativeSeparators(folder),
                           QFileInfo(QString::fromStdString(files.textFile)).fileName(),
                           QFileInfo(QString::fromStdString(files.templateFile)).fileName());
}

}  // namespace

ProgressCallback TfrmTranslator::showProgress() {
  PB->setRange(0, 0);
  PB->setValue(0);
  m_progressItem->setVisible(true);
  return [this](size_t done, size_t total) {
    // The bar counts rows; a range of int is plenty for the rows of a page.
    if (PB->maximum() != static_cast<int>(total)) PB->setMaximum(static_cast<int>(total));
    PB->setValue(static_cast<int>(done));  // repaints at once when the bar moves
  };
}

void TfrmTranslator::hideProgress() {
  m_progressItem->setVisible(false);
}

bool TfrmTranslator::runWizard(const char* captionKey, TfrmImportExport::Page firstPage) {
  TfrmImportExport wizard(m_settings, m_import, m_document->currentFile(), this);
  wizard.setWindowTitle(messageText(captionKey));
  wizard.setActivePage(firstPage);
  return wizard.exec() == QDialog::Accepted;
}

void TfrmTranslator::mniExportirenClick() {
  if (m_document->currentFile().isEmpty()) return;
  if (!runWizard("Res001", TfrmImportExport::Page::Export1)) return;

  const std::string page = m_document->state().CurrentFileName();
  const std::string folder = ExportFolderFor(m_settings.ExportFolder, page);
  const Result<ExportReport> exported =
      ExportDocument(m_tagsList->blocks(), *m_browser, page, folder, showProgress());
  hideProgress();
  if (!reportStatus(this, exported.status)) return;
  reportSettingsStatus(settings::SaveSettings(m_settings, m_settingsPath.toStdString()));
  const QString where = QString::fromStdString(folder);
  const QString message = messageText("Res002") + exportedFilesNote(where, exported.value.files) +
                          keptRowsNote(exported.value.keptRows);
  if (offerNextStep(this, message, tr("Open the folder")))
    m_openFolder(where);
}

void TfrmTranslator::Importieren1Click() {
  if (!runWizard("Res003", TfrmImportExport::Page::Import1)) return;

  const Status imported = ImportDocument(m_import.TxtFile.toStdString(), m_import.TmpFile.toStdString(),
                                         m_import.OutputFile.toStdString(), m_settings.TargetLanguage,
                                         showProgress());
  hideProgress();
  if (imported.kind == Status::Kind::Missing)
    showError(this, messageText("Res005") + "\n" + QString::fromStdString(imported.error));
  else if (!imported)
    showError(this, QString::fromStdString(imported.error));
  else if (askQuestion(this, messageText("Res004"), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    LoadHTMLFile(m_import.OutputFile);
}

void TfrmTranslator::LoadHTMLFile(const QString& path) {
  // Loading another page must not drop unsaved edits of this one without asking.
  if (m_document->settleUnsavedEdits()) m_document->load(path);
}

void TfrmTranslator::Optionen1Click() {
  TfrmOptions options(this);
  options.load(m_settings);
  if (options.exec() != QDialog::Accepted) return;
  // The list rebuilt under the new options would drop the editor's text: Cancel keeps all as it was.
  if (!m_document->settlePendingEdit()) return;
  options.store(m_settings);
  showLanguages();
  // The new options are in force whether or not they could be stored.
  reportSettingsStatus(settings::SaveSettings(m_settings, m_settingsPath.toStdString()));
  // A save that fails keeps the page as it is: the reload would drop the edits the user wanted kept.
  if (m_document->isModified() &&
      askQuestion(this, messageText("ResSaveDoc"), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
      !m_document->save())
    return;
  m_document->reload();  // the rescan after the load applies the new scan options
  SetCrls();
}

}  // namespace tolvane::ui
