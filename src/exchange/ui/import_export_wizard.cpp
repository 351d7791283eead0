/*
 * A four-page dialog that collects paths for an export or an import. A QStackedWidget holds
 * Export1, Export2, Import1 and Import2 in the order of the Page values. Next and Back move only
 * within a pair, so setActivePage chooses which pair is used. NotebookPageChanged resets the
 * buttons for the page shown and sets m_nextCloses on the last page of each pair, where
 * btnNextClick accepts the dialog instead of stepping forward. Import paths are checked on every
 * edit through checkImportFields and are copied, cleaned, into the TImport when Import2 is reached
 * and again when it closes.
 */
#include "exchange/ui/import_export_wizard.h"

#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editing/ui/block_icons.h"
#include "exchange/export_folder.h"
#include "exchange/ui/exchange_paths.h"
#include "settings/ui/language_switch.h"

namespace tolvane::ui {
namespace {

// Width of the side picture; the constructor also fixes the picture label to this width.
constexpr int kPictureWidth = 145;

// The decorative side picture: the five block tiles falling from a text line into a template.
QPixmap wizardPicture(int height) {
  // The gradient below paints the whole pixmap, so its uninitialised contents never show.
  QPixmap pixmap(kPictureWidth, height);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient background(0, 0, 0, height);
  background.setColorAt(0, QColor(24, 52, 110));
  background.setColorAt(1, QColor(48, 96, 170));
  painter.fillRect(pixmap.rect(), background);
  // Tiles alternate between x 22 and x 78 and step down 48 pixels each. The last tile (i = 4) sits
  // at x 22, y 220, so all five need a height of about 260.
  for (int i = 0; i < 5; ++i)
    paintBlockTile(painter, static_cast<BlockClass>(i), QRect(22 + (i % 2) * 56, 28 + i * 48, 44, 40));
  return pixmap;
}

// Adds the platform separator unless the folder already ends in one, so a folder picked through
// SpeedButton1Click ends in exactly one.
QString withSeparator(QString folder) {
  const QChar separator = QDir::separator();
  if (!folder.endsWith(separator)) folder += separator;
  return folder;
}

QLineEdit* readOnlyField(const char* name) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  field->setReadOnly(true);
  return field;
}

// A field for a path typed or pasted, completed from the file system as it is typed.
QLineEdit* pathField(const char* name) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  auto* files = new QFileSystemModel(field);
  files->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
  // An empty root path lets the model serve paths from the file system root, so absolute paths can
  // complete from /.
  files->setRootPath(QString());
  auto* completer = new QCompleter(files, field);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  field->setCompleter(completer);
  // The completer asks the model only for folders it has listed already; a path typed fast or
  // pasted goes past folders not listed yet, so the folder of the path is asked for at once.
  QObject::connect(field, &QLineEdit::textEdited, files, [files](const QString& text) {
    const QString path = ExchangePaths::cleaned(text);
    // For the text /home/a/b.htm, index is asked for /home/a/, which makes the model start listing
    // that folder. Text not starting with / is ignored.
    if (path.startsWith('/')) files->index(path.left(path.lastIndexOf('/') + 1));
  });
  return field;
}

// The line beneath a path field that says what is wrong with it; one line is kept free for it, so
// that the page does not jump as the user types.
QLabel* problemLabel(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  QFont small = label->font();
  // Nine tenths of the label's default point size sets the reason apart from the field above it.
  small.setPointSizeF(small.pointSizeF() * 0.9);
  label->setFont(small);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, QColor(170, 20, 20));
  label->setPalette(colours);
  label->setWordWrap(true);
  label->setMinimumHeight(label->fontMetrics().height());
  return label;
}

// A label with a mnemonic that takes the keyboard to its field.
QLabel* buddyLabel(const QString& text, QWidget* field) {
  auto* label = new QLabel(text);
  label->setBuddy(field);
  return label;
}

QToolButton* pickerButton(const char* name) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setText(QStringLiteral("..."));
  return button;
}

// A path field in rows row and row + 1 of grid: its label, the field, its "…" button, and beneath
// them the line that says why the path will not do.
void addPathRow(QGridLayout& grid, int row, const QString& label, QLineEdit* field, QToolButton* picker,
                QLabel* problem) {
  // The problem line spans the field and button columns, so a wrapped reason stays under the
  // field.
  grid.addWidget(buddyLabel(label, field), row, 0);
  grid.addWidget(field, row, 1);
  grid.addWidget(picker, row, 2);
  grid.addWidget(problem, row + 1, 1, 1, 2);
}

QLabel* wrappedLabel(const char* name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// Each wizard page has its explanation on top, then the fields if any. A stretch keeps both at the
// top of the stacked area.
QWidget* page(const char* name, QLabel* text, QLayout* fields) {
  auto* widget = new QWidget;
  widget->setObjectName(name);
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(8, 8, 8, 0);
  layout->addWidget(text);
  if (fields) layout->addLayout(fields);
  layout->addStretch(1);
  return widget;
}

}  // namespace

// settings and import are held by reference, so both must outlive the dialog. A picked folder is
// written into settings, and the import paths into import.
TfrmImportExport::TfrmImportExport(settings::TGlobalVars& settings, TImport& import, const QString& pageFile,
                                   QWidget* parent)
    : QDialog(parent), m_settings(settings), m_import(import) {
  setObjectName("frmImportExport");
  setWindowTitle(tr("Import/Export"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setFixedSize(456, 295);

  // The last chosen export folder, or else the page's own folder. Through LbOutFolder it also
  // becomes the starting folder of every file picker on the import pages.
  const QString start =
      QString::fromStdString(ExportFolderFor(m_settings.ExportFolder, pageFile.toStdString()));
  // Every file dialog is opened through these three members, which the click handlers below call.
  // An empty result means the dialog was cancelled, and each caller then leaves its field
  // unchanged.
  m_chooseFolder = [this](const QString& instruction) {
    return QFileDialog::getExistingDirectory(this, instruction, QString(), QFileDialog::ShowDirsOnly);
  };
  m_chooseOpenFile = [this](const QString& filter, const QString& folder) {
    return QFileDialog::getOpenFileName(this, QString(), folder, filter);
  };
  m_chooseSaveFile = [this](const QString& filter, const QString& folder) {
    return QFileDialog::getSaveFileName(this, QString(), folder, filter);
  };

  auto* picture = new QLabel;
  picture->setObjectName("Image1");
  // setFixedSize has already run, so height() is 295 here and the picture fills the dialog's full
  // height.
  picture->setPixmap(wizardPicture(height()));
  picture->setFixedWidth(kPictureWidth);

  m_pages = new QStackedWidget;
  m_pages->setObjectName("Notebook");
  // The order of these calls must match the Page values, because activePage casts currentIndex
  // straight to Page.
  m_pages->addWidget(createExportPage1());
  m_pages->addWidget(createExportPage2());
  m_pages->addWidget(createImportPage1());
  m_pages->addWidget(createImportPage2());
  // This is connected after the pages are added. Adding the first page changes the current index,
  // and calling NotebookPageChanged then would reach buttons that do not exist yet.
  connect(m_pages, &QStackedWidget::currentChanged, this, &TfrmImportExport::NotebookPageChanged);

  m_cancelButton = new QPushButton(tr("Cancel"));
  m_cancelButton->setObjectName("BitBtn1");
  btnBack = new QPushButton(tr("< Back"));
  btnBack->setObjectName("btnBack");
  btnNext = new QPushButton;
  btnNext->setObjectName("btnNext");
  // Pressing Enter in a field triggers Next.
  btnNext->setDefault(true);
  for (QPushButton* button : {m_cancelButton, btnBack, btnNext}) button->setFixedSize(75, 24);
  connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnBack, &QPushButton::clicked, this, &TfrmImportExport::btnBackClick);
  connect(btnNext, &QPushButton::clicked, this, &TfrmImportExport::btnNextClick);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_cancelButton);
  buttons->addSpacing(8);
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  auto* right = new QVBoxLayout;
  right->setContentsMargins(0, 0, 8, 8);
  right->addWidget(m_pages, 1);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture);
  layout->addLayout(right, 1);

  // LbOutFolder exists only once createExportPage1 has run, so the start folder is set here.
  // NotebookPageChanged then sets the buttons for index 0, Export1.
  LbOutFolder->setText(start);
  NotebookPageChanged();
}

QWidget* TfrmImportExport::createExportPage1() {
  // LbOutFolder is created here, and the import pages' pickers read it at click time.
  LbOutFolder = readOnlyField("LbOutFolder");
  auto* SpeedButton1 = new QToolButton;
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  SpeedButton1->setToolTip(messageText("Res007"));
  connect(SpeedButton1, &QToolButton::clicked, this, &TfrmImportExport::SpeedButton1Click);
  auto* fields = new QHBoxLayout;
  fields->addWidget(new QLabel(tr("Output folder: ")));
  fields->addWidget(LbOutFolder, 1);
  fields->addWidget(SpeedButton1);
  return page(
      "Export1",
      wrappedLabel("Label1", tr("This wizard separates all text blocks of the HTML document and saves "
                                "them in a separate text file. It also creates a template for joining "
                                "the extracted texts into a complete HTML file again later.")),
      fields);
}

QWidget* TfrmImportExport::createExportPage2() {
  return page(
      "Export2",
      wrappedLabel("Label2", tr("WARNING:\nDo not change the control marks <0..x> inserted into the "
                                "text file. Otherwise the two files cannot be combined again later!")),
      nullptr);
}

QWidget* TfrmImportExport::createImportPage1() {
  edTmpFile = pathField("edTmpFile");
  edTxtFile = pathField("edTxtFile");
  lbTmpFileProblem = problemLabel("lbTmpFileProblem");
  lbTxtFileProblem = problemLabel("lbTxtFileProblem");
  auto* SpeedButton2 = pickerButton("SpeedButton2");
  auto* SpeedButton3 = pickerButton("SpeedButton3");
  // LbOutFolder is read when the button is clicked, so the picker starts in the current export
  // folder. A cancelled dialog leaves the field as it was.
  auto pickInto = [this](QLineEdit* field, const QString& filter) {
    const QString path = m_chooseOpenFile(filter, LbOutFolder->text());
    if (!path.isEmpty()) field->setText(path);
  };
  // setText emits textChanged, so a picked file is checked at once through the connection made in
  // createImportPage2.
  connect(SpeedButton2, &QToolButton::clicked, this,
          [=, this] { pickInto(edTmpFile, tr("Template files (*.vexp *.VEXP)")); });
  connect(SpeedButton3, &QToolButton::clicked, this,
          [=, this] { pickInto(edTxtFile, tr("Text files (*.txt *.TXT)")); });
  auto* fields = new QGridLayout;
  // No vertical gap, so each problem line sits right under its field.
  fields->setVerticalSpacing(0);
  addPathRow(*fields, 0, tr("&Template:"), edTmpFile, SpeedButton2, lbTmpFileProblem);
  // Row 2, because rows 0 and 1 hold the template's field and its problem line.
  addPathRow(*fields, 2, tr("Te&xt file:"), edTxtFile, SpeedButton3, lbTxtFileProblem);
  return page(
      "Import1",
      wrappedLabel("Label3", tr("This wizard joins the extracted texts and the template created with "
                                "them into an HTML document again. Make sure that the template has not "
                                "been changed and that the control marks inserted into the text file "
                                "are still there.")),
      fields);
}

QWidget* TfrmImportExport::createImportPage2() {
  edOutputFile = pathField("edOutputFile");
  lbOutputFileProblem = problemLabel("lbOutputFileProblem");
  auto* SpeedButton4 = pickerButton("SpeedButton4");
  connect(SpeedButton4, &QToolButton::clicked, this, &TfrmImportExport::SpeedButton4Click);
  // All three fields are connected here, so createImportPage1 must run first to create edTmpFile
  // and edTxtFile.
  for (QLineEdit* field : {edTmpFile, edTxtFile, edOutputFile})
    connect(field, &QLineEdit::textChanged, this, &TfrmImportExport::checkImportFields);
  auto* fields = new QGridLayout;
  fields->setVerticalSpacing(0);
  addPathRow(*fields, 0, tr("&Output file:"), edOutputFile, SpeedButton4, lbOutputFileProblem);
  return page("Import2",
              wrappedLabel("Label4", tr("Enter the path and the name of the HTML document to be created.")),
              fields);
}

// This is the only way to reach the other pair of pages; Next and Back move only within
// Export1–Export2 or Import1–Import2.
void TfrmImportExport::setActivePage(Page page) {
  m_pages->setCurrentIndex(static_cast<int>(page));
  NotebookPageChanged();  // also when the page shown does not change
}

TfrmImportExport::Page TfrmImportExport::activePage() const {
  return static_cast<Page>(m_pages->currentIndex());
}

void TfrmImportExport::NotebookPageChanged() {
  // Every button state is reset first, so each case only states how its page differs.
  m_nextCloses = false;
  btnBack->setVisible(true);
  btnBack->setEnabled(true);
  btnNext->setVisible(true);
  btnNext->setEnabled(true);
  switch (activePage()) {
    case Page::Export1:
      btnBack->setVisible(false);
      btnNext->setText(messageText("Res008"));
      // Export1 needs an output folder: Next stays disabled while LbOutFolder is empty, as when
      // ExportFolderFor found no slash in the page path.
      btnNext->setEnabled(!LbOutFolder->text().isEmpty());
      break;
    case Page::Export2:
      btnNext->setText(tr("Export"));
      m_nextCloses = true;
      break;
    case Page::Import1:
      btnBack->setVisible(false);
      btnNext->setText(messageText("Res008"));
      // Checking on entry as well as on edits sets Next for paths already in the fields when the
      // page is shown.
      checkImportFields();
      break;
    case Page::Import2:
      btnNext->setText(tr("Import"));
      m_nextCloses = true;
      checkImportFields();
      break;
  }
}

// The problem labels serve as the readiness state, because importInputsReady and importOutputReady
// read their texts. They must therefore be set before Next is enabled below.
void TfrmImportExport::checkImportFields() {
  const QString templateFile = ExchangePaths::cleaned(edTmpFile->text());
  const QString textFile = ExchangePaths::cleaned(edTxtFile->text());
  lbTmpFileProblem->setText(ExchangePaths::inputProblem(templateFile));
  lbTxtFileProblem->setText(ExchangePaths::inputProblem(textFile));
  lbOutputFileProblem->setText(
      ExchangePaths::outputProblem(ExchangePaths::cleaned(edOutputFile->text()), templateFile, textFile));
  if (activePage() == Page::Import1) btnNext->setEnabled(importInputsReady());
  if (activePage() == Page::Import2) btnNext->setEnabled(importInputsReady() && importOutputReady());
}

// inputProblem returns no reason for an empty path, so empty fields are tested here separately.
bool TfrmImportExport::importInputsReady() const {
  return !edTmpFile->text().trimmed().isEmpty() && !edTxtFile->text().trimmed().isEmpty() &&
         lbTmpFileProblem->text().isEmpty() && lbTxtFileProblem->text().isEmpty();
}

bool TfrmImportExport::importOutputReady() const {
  return !edOutputFile->text().trimmed().isEmpty() && lbOutputFileProblem->text().isEmpty();
}

void TfrmImportExport::btnNextClick() {
  if (m_nextCloses) {
    // The paths are copied again before accept, as they may have been edited after Import2 was
    // entered.
    if (activePage() == Page::Import2) copyToImport();
    accept();
    return;
  }
  // Only Export1 leads to Export2, and Import1 leads to Import2. Export2 and Import2 never reach
  // this line, because m_nextCloses is set on them.
  setActivePage(activePage() == Page::Export1 ? Page::Export2 : Page::Import2);
  // Copying on entry as well means m_import holds the paths from here on, whatever closes the
  // dialog.
  if (activePage() == Page::Import2) copyToImport();
}

void TfrmImportExport::btnBackClick() {
  setActivePage(activePage() == Page::Export2 ? Page::Export1 : Page::Import1);
}

void TfrmImportExport::copyToImport() {
  m_import.TxtFile = ExchangePaths::cleaned(edTxtFile->text());
  m_import.TmpFile = ExchangePaths::cleaned(edTmpFile->text());
  m_import.OutputFile = ExchangePaths::cleaned(edOutputFile->text());
}

void TfrmImportExport::SpeedButton1Click() {
  const QString folder = m_chooseFolder(messageText("Res007"));
  // A chosen folder is stored with native separators and one trailing separator. A cancelled
  // dialog keeps the old folder.
  if (!folder.isEmpty()) storeExportFolder(withSeparator(QDir::toNativeSeparators(folder)));
  btnNext->setEnabled(!LbOutFolder->text().isEmpty());
  // Brings the dialog forward again once the folder dialog has closed.
  raise();
  activateWindow();
}

// The field and the ExportFolder setting change together, so the next dialog starts in this folder
// through ExportFolderFor.
void TfrmImportExport::storeExportFolder(const QString& folder) {
  LbOutFolder->setText(folder);
  m_settings.ExportFolder = folder.toStdString();
}

void TfrmImportExport::SpeedButton4Click() {
  // The save dialog starts in the export folder field's text, the same start the import pickers
  // use.
  QString path = m_chooseSaveFile(tr("HTML files (*.htm *.html)"), LbOutFolder->text());
  if (!path.isEmpty()) {
    // A name without an extension gets .htm, so /tmp/page becomes /tmp/page.htm. A name with any
    // suffix, even .txt, is kept as it is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".htm");
    edOutputFile->setText(path);
  }
}

}  // namespace tolvane::ui
