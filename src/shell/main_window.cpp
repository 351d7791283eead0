/*
 * Builds the translator's main window and wires it to the document controller, the web view and
 * two dockable tool windows. It creates actions, menus, the tool bar, a title panel over the page
 * view, status panels and the tool windows. File actions go straight to the controller, whose
 * stateChanged signal re-runs SetCrls and showEditedTitle, so the enabled actions, the modified
 * mark and the title follow each change. Settings are loaded once every widget exists. A close is
 * first checked with the controller; only then is the dock layout saved and every other top-level
 * child window hidden.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "docking/ui/dock_controller.h"
#include "blocks/page_language.h"
#include "blocks/ui/web_browser.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "settings/ui/language_panel.h"
#include "settings/ui/language_switch.h"
#include "shell/about_box.h"
#include "shell/elided_label.h"
#include "shell/user_messages.h"

namespace tolvane::ui {

// m_document keeps references to m_browser and m_settings; m_settings is filled only later in this
// body, so the controller reads it when it saves, not here.
TfrmTranslator::TfrmTranslator(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent),
      m_settingsPath(settingsPath),
      m_language(new LanguageSwitch(this)),
      m_browser(new WebBrowser),
      m_document(new DocumentController(*m_browser, m_settings, this)) {
  setObjectName("frmTranslator");
  // A cancelled dialog returns an empty string, which the controller takes as a cancel.
  setOpenPathChooser([this] {
    return QFileDialog::getOpenFileName(this, QString(), QString(), tr("HTML file (*.html *.htm)"));
  });
  // Opens the folder in the desktop's file manager through its file URL.
  setFolderOpener([](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
  setSavePathChooser([this] {
    // The current file is offered as the starting name; All files is allowed because a name typed
    // without an extension gets .html added by the controller.
    return QFileDialog::getSaveFileName(this, QString(), m_document->currentFile(),
                                        tr("HTML file (*.html *.htm);;All files (*)"));
  });
  // Actions come first because the menus and tool bar add them; the dock windows need m_document
  // and m_browser, and retranslateUi at the end needs all of these built.
  createActions();
  createMenus();
  createToolBar();
  createCentralArea();
  createStatusBar();
  createDockWindows();
  // Removed again in the destructor, before the view and the panels that titleChange and
  // showLanguages touch are gone.
  m_browser->addListener(this);
  connect(m_document, &DocumentController::stateChanged, this, &TfrmTranslator::SetCrls);
  connect(m_document, &DocumentController::stateChanged, this, &TfrmTranslator::showEditedTitle);
  // Qt's convention: "[*]" stands for the modified mark, shown while isWindowModified().
  connect(m_document, &DocumentController::currentFileChanged, this,
          [this](const QString& path) { setWindowTitle(path + QStringLiteral("[*]")); });

  const QString programFolder = QCoreApplication::applicationDirPath();
  // Loaded only after the widgets exist, because showLanguages, SetCrls and SwitchLanguage below
  // read the settings and write into those widgets.
  settings::LoadSettings(m_settings, m_settingsPath.toStdString(), programFolder.toStdString());
  showLanguages();
  SetCrls();
  // SwitchLanguage also saves the settings, so a settings file that cannot be written is reported
  // right at start-up.
  SwitchLanguage(m_settings.Deutsch ? settings::Language::German : settings::Language::English);
  retranslateUi();  // at once, not when the posted language change arrives
}

TfrmTranslator::~TfrmTranslator() {
  // View callbacks stop here, before the tool windows and panels they reach are deleted.
  m_browser->removeListener(this);
  // The tool windows listen to the view, which goes with this window's children: they go first.
  delete m_editor;
  delete m_tagsList;
}

void TfrmTranslator::createActions() {
  // Each action is parented to the window, which deletes it; the object name lets it be found by
  // name, and the empty default sequence leaves it without a shortcut.
  auto make = [this](QAction*& action, const char* name, QKeySequence shortcut = {}) {
    action = new QAction(this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
  };
  make(mniOffnen, "mniOffnen", QKeySequence(Qt::CTRL | Qt::Key_O));
  make(mniSichern, "mniSichern", QKeySequence(Qt::CTRL | Qt::Key_S));
  make(mniSichernals, "mniSichernals", QKeySequence(Qt::Key_F5));
  make(mniExportiren, "mniExportiren", QKeySequence(Qt::Key_F7));
  make(Importieren1, "Importieren1", QKeySequence(Qt::Key_F8));
  make(m_exitAction, "Beenden1");
  make(mniEnglish, "mniEnglish");
  make(mniDeutsch, "mniDeutsch");
  make(Optionen1, "Optionen1");
  make(mniTagList, "mniTagList", QKeySequence(Qt::Key_F12));
  make(mniInplaceEditor, "mniInplaceEditor", QKeySequence(Qt::Key_F11));
  make(m_aboutAction, "berdasProgramm1");
  make(btnContentUndo, "btnContentUndo");

  // The tool bar shows icons only, so its three actions need one; the exit action's icon shows in
  // the File menu.
  mniOffnen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  mniSichern->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  m_exitAction->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  btnContentUndo->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  // SwitchLanguage sets both check marks, so exactly one of the two stays checked.
  for (QAction* language : {mniEnglish, mniDeutsch}) language->setCheckable(true);
  // Their check marks follow the tool windows through the hidden and shown handlers below.
  for (QAction* toggle : {mniTagList, mniInplaceEditor}) toggle->setCheckable(true);

  connect(mniOffnen, &QAction::triggered, m_document, &DocumentController::open);
  // save's bool result is dropped here; the controller has already shown any error.
  connect(mniSichern, &QAction::triggered, m_document, &DocumentController::save);
  connect(mniSichernals, &QAction::triggered, m_document, &DocumentController::saveAs);
  connect(btnContentUndo, &QAction::triggered, m_document, &DocumentController::contentUndo);
  // Exit goes through close, so closeEvent still asks about unsaved edits.
  connect(m_exitAction, &QAction::triggered, this, &QWidget::close);
  connect(mniEnglish, &QAction::triggered, this, [this] { SwitchLanguage(settings::Language::English); });
  connect(mniDeutsch, &QAction::triggered, this, [this] { SwitchLanguage(settings::Language::German); });
  connect(m_aboutAction, &QAction::triggered, this, &TfrmTranslator::mniAboutClick);
  connect(mniExportiren, &QAction::triggered, this, &TfrmTranslator::mniExportirenClick);
  connect(Importieren1, &QAction::triggered, this, &TfrmTranslator::Importieren1Click);
  connect(Optionen1, &QAction::triggered, this, &TfrmTranslator::Optionen1Click);
}

void TfrmTranslator::createMenus() {
  // Menus start with empty titles; retranslateUi gives them text in the active language.
  m_fileMenu = menuBar()->addMenu(QString());
  m_fileMenu->addAction(mniOffnen);
  m_fileMenu->addSeparator();
  m_fileMenu->addActions({mniSichern, mniSichernals});
  m_fileMenu->addSeparator();
  m_fileMenu->addActions({mniExportiren, Importieren1});
  m_fileMenu->addSeparator();
  m_fileMenu->addAction(m_exitAction);
  m_settingsMenu = menuBar()->addMenu(QString());
  m_languageMenu = m_settingsMenu->addMenu(QString());
  m_languageMenu->addActions({mniEnglish, mniDeutsch});
  m_settingsMenu->addAction(Optionen1);
  m_viewMenu = menuBar()->addMenu(QString());
  m_viewMenu->addActions({mniTagList, mniInplaceEditor});
  m_helpMenu = menuBar()->addMenu(QString());
  m_helpMenu->addAction(m_aboutAction);
}

void TfrmTranslator::createToolBar() {
  m_toolBar = addToolBar(QString());
  m_toolBar->setObjectName("ToolBar1");
  m_toolBar->setMovable(false);
  m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  m_toolBar->addActions({mniOffnen, mniSichern});
  m_toolBar->addSeparator();
  m_toolBar->addAction(btnContentUndo);
  PB = new QProgressBar;
  PB->setObjectName("PB");
  PB->setRange(0, 100);
  // In a tool bar, the widget is shown and hidden through the QAction that addWidget returns, not
  // through the widget itself.
  m_progressItem = m_toolBar->addWidget(PB);
  m_progressItem->setVisible(false);  // the export and import show it
}

void TfrmTranslator::createCentralArea() {
  // A bold, white-on-highlight title strip 23 pixels high; being elided, a long title never widens
  // the window.
  m_titlePanel = new ElidedLabel;
  m_titlePanel->setObjectName("TitlePanel");
  m_titlePanel->setAutoFillBackground(true);
  m_titlePanel->setFixedHeight(23);
  QFont bold = m_titlePanel->font();
  bold.setBold(true);
  m_titlePanel->setFont(bold);
  QPalette colours = m_titlePanel->palette();
  // The Active group's highlight is set for every colour group, so the strip keeps its colour when
  // the window loses focus.
  colours.setColor(QPalette::Window, colours.color(QPalette::Active, QPalette::Highlight));
  colours.setColor(QPalette::WindowText, Qt::white);
  m_titlePanel->setPalette(colours);

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_titlePanel);
  // Stretch 1 gives the view all the height the title strip leaves.
  layout->addWidget(m_browser, 1);
  m_browser->setObjectName("WebBrowser");
  setCentralWidget(central);
  // The browser's status text goes into the fourth panel, the one that stretches.
  connect(m_browser, &WebBrowser::statusTextChanged, this, [this](const QString& text) {
    m_statusPanels[3]->setText(text);
    SetCrls();
  });
}

void TfrmTranslator::createStatusBar() {
  // Minimum widths of the four panels, one entry per panel; the fourth also gets stretch 1 and
  // takes the rest of the bar.
  constexpr int widths[] = {120, 150, 180, 50};
  for (size_t i = 0; i < m_statusPanels.size(); ++i) {
    m_statusPanels[i] = new ElidedLabel;
    m_statusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    m_statusPanels[i]->setMinimumWidth(widths[i]);
    statusBar()->addWidget(m_statusPanels[i], i == 3 ? 1 : 0);
  }
  // Permanent widgets sit at the right end and are not covered by temporary status messages.
  m_languagePanel = new LanguagePanel;
  statusBar()->addPermanentWidget(m_languagePanel);
}

void TfrmTranslator::createDockWindows() {
  // The editor is built on the tags list, so the list comes first; the list shares the
  // controller's state.
  m_tagsList = new TTagsList(*m_browser, m_settings, m_document->state(), this);
  m_editor = new TfrmEditText(*m_tagsList, m_settings, this);
  m_tagsList->setDockSite(true);  // the editor may be dropped onto the tags list, not the other way round
  m_docks = new DockController(*this);
  m_docks->addForm(*m_tagsList);
  m_docks->addForm(*m_editor);

  connect(mniTagList, &QAction::triggered, m_tagsList, &QWidget::setVisible);
  connect(mniInplaceEditor, &QAction::triggered, m_editor, &QWidget::setVisible);
  connect(m_tagsList, &TDockableForm::hidden, this, &TfrmTranslator::TagsListHidden);
  connect(m_tagsList, &TDockableForm::shown, this, &TfrmTranslator::TagsListShown);
  connect(m_editor, &TDockableForm::hidden, this, &TfrmTranslator::EditorHidden);
  connect(m_editor, &TDockableForm::shown, this, &TfrmTranslator::EditorShown);
  m_docks->restoreLayout(m_settingsPath, *m_tagsList, *m_editor);  // when the window is first shown
  // A selected row loads its text into the editor, and a rebuilt list clears the editor, so it
  // never holds text of a row that is gone.
  connect(m_tagsList, &TTagsList::textSelected, m_editor, &TfrmEditText::LoadSelectedText);
  connect(m_tagsList, &TTagsList::listRebuilt, m_editor, &TfrmEditText::ClearEditor);
  connect(m_tagsList, &TTagsList::countsChanged, this, [this] {
    showCounts();
    SetCrls();
  });
  // Open, save as, content undo and closing run this first; false from the editor stops them.
  m_document->setPendingEditCheck([this] { return m_editor->settleUnappliedText(); });
  addAction(m_tagsList->searchAction());  // Ctrl+F also while the list is closed
  addActions({m_tagsList->nextCopyAction(), m_tagsList->previousCopyAction()});  // F3, Shift+F3 likewise
}

void TfrmTranslator::TagsListHidden() {
  mniTagList->setChecked(false);
}

void TfrmTranslator::TagsListShown() {
  toolWindowShown(*m_tagsList, mniTagList);
}

void TfrmTranslator::EditorHidden() {
  mniInplaceEditor->setChecked(false);
}

void TfrmTranslator::EditorShown() {
  toolWindowShown(*m_editor, mniInplaceEditor);
}

// Hands the form to the dock controller for the left and the bottom panel, then ticks its menu
// entry so the toggle matches.
void TfrmTranslator::toolWindowShown(TDockableForm& form, QAction* toggle) {
  m_docks->ShowDockPanel(DockPanel::Left, form);
  m_docks->ShowDockPanel(DockPanel::Bottom, form);
  toggle->setChecked(true);
}

// Save needs a file with unsaved edits, Save as and Export need a file, and the undo button needs
// a file and a snapshot. For example, a file just saved enables Save as and Export but not Save.
void TfrmTranslator::SetCrls() {
  const bool hasFile = !m_document->currentFile().isEmpty();
  mniSichern->setEnabled(hasFile && m_document->isModified());
  mniSichernals->setEnabled(hasFile);
  mniExportiren->setEnabled(hasFile);
  btnContentUndo->setEnabled(hasFile && m_document->canUndo());
  // Drives the [*] mark in the window title.
  setWindowModified(m_document->isModified());
}

// Applies the language, ticks its menu entry, records the choice in m_settings.Deutsch and saves
// the settings at once.
void TfrmTranslator::SwitchLanguage(settings::Language language) {
  m_language->apply(language);
  mniEnglish->setChecked(language == settings::Language::English);
  mniDeutsch->setChecked(language == settings::Language::German);
  m_settings.Deutsch = mniDeutsch->isChecked();
  reportSettingsStatus(settings::SaveSettings(m_settings, m_settingsPath.toStdString()));
}

// Shows a settings error only when it differs from the last one. A first failure with error E
// shows it; a second E is silent and returns false; a success resets the stored error, so a later
// E is shown again.
bool TfrmTranslator::reportSettingsStatus(const Status& status) {
  const bool toldAlready = !status && status.error == m_settingsError;
  m_settingsError = status.error;
  return !toldAlready && reportStatus(this, status);
}

// Records the title, then refreshes the title panel and the language panel for the page just
// loaded.
void TfrmTranslator::titleChange(const std::string& title) {
  m_pageTitle = title;
  showTitle();
  showLanguages();  // every load tells the title, with a page or without
}

void TfrmTranslator::showEditedTitle() {
  // A load tells the title itself; an edit of the title row changes it without a load.
  html::Document* page = m_browser->currentDocument();
  // Without a page, or with the title unchanged, nothing happens, so ordinary edits leave the
  // panel alone.
  if (!page || page->title() == m_pageTitle) return;
  m_pageTitle = page->title();
  showTitle();
}

// Blank with neither a file nor a title, as in a fresh window; otherwise the Res006 prefix and
// then the title, which may be empty.
void TfrmTranslator::showTitle() {
  m_titlePanel->setText(m_document->currentFile().isEmpty() && m_pageTitle.empty()
                            ? QString()
                            : messageText("Res006") + QString::fromStdString(m_pageTitle));
}

// With a page, the source language comes from SourceLanguageOf, given the page and the settings'
// source language; without one, the settings' value is shown.
void TfrmTranslator::showLanguages() {
  html::Document* page = m_browser->currentDocument();
  m_languagePanel->showLanguages(
      page ? SourceLanguageOf(*page, m_settings.SourceLanguage) : m_settings.SourceLanguage,
      m_settings.TargetLanguage);
}

// Panel 0 shows the block count and panel 1 the word count; panel 2 shows the duplicate count only
// while ItemsFilter is on, otherwise it is blank.
void TfrmTranslator::showCounts() {
  const BlockList& blocks = m_tagsList->blocks();
  m_statusPanels[0]->setText(" " + messageText("ResBlockCount") + ": " + QString::number(blocks.rowCount()));
  m_statusPanels[1]->setText(messageText("ResWords") + ":  " + QString::number(m_tagsList->wordCount()));
  m_statusPanels[2]->setText(
      m_settings.ItemsFilter ? messageText("Res010") + QString::number(blocks.duplicateCount()) : QString());
}

void TfrmTranslator::mniAboutClick() {
  // Modal: exec blocks until the box closes, and the box is destroyed on return.
  TfrmAboutBox about(m_settingsPath, this);
  about.exec();
}

void TfrmTranslator::changeEvent(QEvent* event) {
  // Every text is set again when the language change reaches the window.
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  QMainWindow::changeEvent(event);
}

void TfrmTranslator::closeEvent(QCloseEvent* event) {
  // Unsaved edits come first: on a cancel the event is ignored and the window stays, with the
  // layout and settings untouched.
  if (!m_document->queryClose()) return event->ignore();
  // The dock layout is saved only when the close goes ahead; a failed save is reported but does
  // not stop the close.
  reportSettingsStatus(m_docks->saveLayout(m_settingsPath, *m_tagsList, *m_editor));
  event->accept();
  // The floating tool windows and hosts are windows of their own: left on screen, they would
  // keep the program running without its main window.
  for (QWidget* child : findChildren<QWidget*>())
    if (child->isWindow() && child->isVisible()) child->hide();
  // Emitted only for an accepted close.
  emit closed();
}

// Sets every visible text in the active language; the constructor also calls it directly.
void TfrmTranslator::retranslateUi() {
  m_fileMenu->setTitle(tr("&File"));
  mniOffnen->setText(tr("&Open..."));
  mniSichern->setText(tr("&Save"));
  mniSichernals->setText(tr("Save &as..."));
  mniExportiren->setText(tr("&Export..."));
  Importieren1->setText(tr("&Import..."));
  m_exitAction->setText(tr("E&xit"));
  m_settingsMenu->setTitle(tr("Se&ttings"));
  m_languageMenu->setTitle(tr("&Language"));
  mniEnglish->setText(tr("&English"));
  mniDeutsch->setText(tr("&German"));
  Optionen1->setText(tr("&Options..."));
  m_viewMenu->setTitle(tr("&View"));
  mniTagList->setText(tr("&Tags"));
  mniInplaceEditor->setText(tr("Internal &Editor"));
  m_helpMenu->setTitle(tr("&Help"));
  m_aboutAction->setText(tr("&About..."));
  btnContentUndo->setText(tr("Undo the last edit"));
  m_toolBar->setWindowTitle(tr("Tool bar"));
  showTitle();
  // Counts are shown only once there is something to count, either a list with rows or an open
  // file; in a fresh window the panels stay blank.
  if (m_tagsList->blocks().rowCount() > 0 || !m_document->currentFile().isEmpty()) showCounts();
}

}  // namespace tolvane::ui
