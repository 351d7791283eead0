#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

#include "blocks/browser_view.h"
#include "exchange/export_document.h"
#include "exchange/ui/import_export_wizard.h"
#include "settings/message_table.h"
#include "settings/settings.h"
#include "shell/document_controller.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QToolBar;

namespace tolvane::ui {

class DockController;
class LanguagePanel;
class LanguageSwitch;
class TDockableForm;
class TTagsList;
class TfrmEditText;
class WebBrowser;

// The main window: the page view with its title panel, the menus and tool bar with the file
// commands, the status bar, and the two tool windows (the tags list and the integrated editor).
// It only assembles itself; the page's life cycle is the DocumentController's.
class TfrmTranslator : public QMainWindow, private BrowserViewListener {
  Q_OBJECT
 public:
  // Loads the settings from settingsPath and makes the stored language active (which stores the
  // settings again).
  explicit TfrmTranslator(const QString& settingsPath, QWidget* parent = nullptr);
  ~TfrmTranslator() override;

  WebBrowser* webBrowser() const { return m_browser; }
  TTagsList* tagsList() const { return m_tagsList; }
  TfrmEditText* editor() const { return m_editor; }
  DockController* docks() const { return m_docks; }
  DocumentController* document() const { return m_document; }
  const settings::TGlobalVars& globalVars() const { return m_settings; }
  QLabel* titlePanel() const { return m_titlePanel; }
  QLabel* statusPanel(int index) const { return m_statusPanels.at(static_cast<size_t>(index)); }

  // Where Open and Save as get their file; the file dialogs unless replaced (tests replace them).
  void setOpenPathChooser(DocumentController::PathChooser chooser) {
    m_document->setOpenPathChooser(std::move(chooser));
  }
  void setSavePathChooser(DocumentController::PathChooser chooser) {
    m_document->setSavePathChooser(std::move(chooser));
  }
  // What opening a folder (offered after an export) does; the desktop's file manager unless
  // replaced (tests replace it).
  using FolderOpener = std::function<void(const QString& folder)>;
  void setFolderOpener(FolderOpener opener) { m_openFolder = std::move(opener); }

  // Refreshes which commands are available.
  void SetCrls();
  void SwitchLanguage(settings::Language language);
  // Makes path the current file and shows it (after the question about unsaved edits).
  void LoadHTMLFile(const QString& path);

 signals:
  // The user closed the window and it agreed (unsaved edits settled): the program ends.
  void closed();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void createActions();
  void createMenus();
  void createToolBar();
  void createCentralArea();
  void createStatusBar();
  void createDockWindows();
  // The hide and show notifications of the tool windows: a panel that docks the window opens
  // with it, and its View entry follows it.
  void TagsListHidden();
  void TagsListShown();
  void EditorHidden();
  void EditorShown();
  void toolWindowShown(TDockableForm& form, QAction* toggle);
  void retranslateUi();
  void showCounts();
  void showTitle();
  // The title of the page on view, when an edit changed it.
  void showEditedTitle();
  // The source language (the settings', else the page's own) and the target language.
  void showLanguages();
  void titleChange(const std::string& title) override;
  void mniAboutClick();
  // The exchange and options commands (main_window_commands.cpp).
  void mniExportirenClick();
  void Importieren1Click();
  void Optionen1Click();
  // Runs the import/export wizard from firstPage under the message captionKey; true on OK.
  bool runWizard(const char* captionKey, TfrmImportExport::Page firstPage);
  // Shows PB for one long operation and returns the callback that moves it; hideProgress ends it.
  ProgressCallback showProgress();
  void hideProgress();
  // Reports a failed write of the settings file once while it keeps failing for the same reason
  // (a file that cannot be read is refused at every save); true when it succeeded.
  bool reportSettingsStatus(const Status& status);

  QString m_settingsPath;
  settings::TGlobalVars m_settings;
  LanguageSwitch* m_language;
  WebBrowser* m_browser;
  DocumentController* m_document;
  TTagsList* m_tagsList = nullptr;
  TfrmEditText* m_editor = nullptr;
  DockController* m_docks = nullptr;
  std::string m_pageTitle;
  TImport m_import;             // what the import wizard last handed over
  FolderOpener m_openFolder;
  std::string m_settingsError;  // the failure of the last settings write; empty after a success

  QAction* mniOffnen = nullptr;
  QAction* mniSichern = nullptr;
  QAction* mniSichernals = nullptr;
  QAction* mniExportiren = nullptr;
  QAction* Importieren1 = nullptr;
  QAction* m_exitAction = nullptr;
  QAction* mniEnglish = nullptr;
  QAction* mniDeutsch = nullptr;
  QAction* Optionen1 = nullptr;
  QAction* mniTagList = nullptr;
  QAction* mniInplaceEditor = nullptr;
  QAction* m_aboutAction = nullptr;
  QAction* btnContentUndo = nullptr;
  QMenu* m_fileMenu = nullptr;
  QMenu* m_settingsMenu = nullptr;
  QMenu* m_languageMenu = nullptr;
  QMenu* m_viewMenu = nullptr;
  QMenu* m_helpMenu = nullptr;
  QToolBar* m_toolBar = nullptr;
  QProgressBar* PB = nullptr;
  QAction* m_progressItem = nullptr;  // PB's place in the tool bar
  QLabel* m_titlePanel = nullptr;
  std::array<QLabel*, 4> m_statusPanels{};
  LanguagePanel* m_languagePanel = nullptr;
};

}  // namespace tolvane::ui
