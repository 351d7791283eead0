/*
 * Builds the internal editor window around a plain text box and keeps its commands and its
 * Einfügen button in step with the text, the selection and the clipboard. Edits reach the page
 * only through the tags list: Einfügen hands the text to TTagsList::applyText. Before the list
 * leaves a row, it calls back into settleUnappliedText, which asks whether pending text is
 * applied, dropped or kept. The tags list also tells the window when its selection is cleared and
 * which copy of a row the page highlights. An event filter on the text box turns the row keys, Tab
 * and Escape into moves between rows and windows.
 */
#include "editing/ui/edit_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "blocks/text_normalization.h"
#include "editing/ui/tags_list.h"
#include "editing/ui/take_over_question.h"
#include "shell/elided_label.h"
#include "shell/user_messages.h"

namespace tolvane::ui {

namespace {

// step is +1 for the next row and -1 for the previous one. apply says whether pending text is
// written before moving.
struct RowMove {
  int step;
  bool apply;
};

// The keys a translator walks the list with without leaving the edit box.
std::optional<RowMove> rowMoveFor(const QKeyEvent& key) {
  // The keypad flag is masked out, so Enter on the number pad counts the same as Return.
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  if (enter && modifiers == Qt::ControlModifier) return RowMove{1, true};
  if (enter && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return RowMove{-1, true};
  if (key.key() == Qt::Key_Down && modifiers == Qt::AltModifier) return RowMove{1, false};
  if (key.key() == Qt::Key_Up && modifiers == Qt::AltModifier) return RowMove{-1, false};
  return std::nullopt;
}

}  // namespace

// The copy buttons take their actions from the tags list, so clicking them does the same as F3 and
// Shift+F3 there.
TfrmEditText::TfrmEditText(TTagsList& tags, const settings::TGlobalVars& settings, QWidget* parent)
    : TDockableForm(parent),
      m_tags(tags),
      m_settings(settings),
      m_edit(new QPlainTextEdit),
      m_toolBar(new QToolBar),
      m_setText(new QPushButton),
      m_status(new ElidedLabel),
      m_copyLabel(new QLabel),
      m_previousCopy(copyButton("btnPreviousCopy", tags.previousCopyAction(), Qt::UpArrow)),
      m_nextCopy(copyButton("btnNextCopy", tags.nextCopyAction(), Qt::DownArrow)) {
  setObjectName("EditText");
  m_edit->setObjectName("RichEdit");
  m_setText->setObjectName("btnSetText");
  // The filter catches the row keys, Tab and Escape before the text box can handle them.
  m_edit->installEventFilter(this);
  createActions();

  m_setText->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  // Disabled until the first change of the text.
  m_setText->setEnabled(false);
  connect(m_setText, &QPushButton::clicked, this, &TfrmEditText::btnSetTextClick);
  m_toolBar->addWidget(m_setText);

  auto* statusBar = new QStatusBar;
  statusBar->setSizeGripEnabled(false);
  statusBar->addWidget(m_status, 1);
  m_copyLabel->setObjectName("lblCopy");
  statusBar->addPermanentWidget(m_copyLabel);
  statusBar->addPermanentWidget(m_previousCopy);
  statusBar->addPermanentWidget(m_nextCopy);
  // Count 0 hides the copy label and buttons until the list reports a row with several copies.
  showCopy(0, 0);

  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_toolBar);
  layout->addWidget(m_edit, 1);
  layout->addWidget(statusBar);
  setWidget(body);

  // Any change, typing included, marks the text as not applied.
  connect(m_edit, &QPlainTextEdit::textChanged, this, [this] {
    m_changedSinceApply = true;
    updateActions();
  });
  connect(m_edit, &QPlainTextEdit::selectionChanged, this, &TfrmEditText::updateActions);
  connect(m_edit, &QPlainTextEdit::undoAvailable, this, &TfrmEditText::updateActions);
  // The Paste action follows the clipboard's content, even while the text is unchanged.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TfrmEditText::updateActions);
  // The list asks this window before each move away from the current row.
  m_tags.setRowLeaveCheck([this] { return settleUnappliedText(); });
  connect(&m_tags, &TTagsList::selectionCleared, this, &TfrmEditText::ClearEditor);
  connect(&m_tags, &TTagsList::copyShown, this, &TfrmEditText::showCopy);
  retranslateUi();
  updateActions();
}

void TfrmEditText::createActions() {
  struct Command {
    QAction*& action;
    const char* themeIcon;
    QStyle::StandardPixmap icon;
    QKeySequence shortcut;
    void (QPlainTextEdit::*run)();
  };
  // Each command pairs an action slot with the QPlainTextEdit method it runs. Delete has no such
  // method and is handled by removing the selection instead.
  const Command commands[] = {
      {m_cut, "edit-cut", QStyle::SP_DialogDiscardButton, QKeySequence::Cut, &QPlainTextEdit::cut},
      {m_copy, "edit-copy", QStyle::SP_FileDialogDetailedView, QKeySequence::Copy, &QPlainTextEdit::copy},
      {m_paste, "edit-paste", QStyle::SP_DialogOpenButton, QKeySequence::Paste, &QPlainTextEdit::paste},
      {m_delete, "edit-delete", QStyle::SP_TrashIcon, QKeySequence::Delete, nullptr},
      {m_undo, "edit-undo", QStyle::SP_ArrowBack, QKeySequence::Undo, &QPlainTextEdit::undo},
      {m_selectAll, "edit-select-all", QStyle::SP_FileDialogListView, QKeySequence::SelectAll,
       &QPlainTextEdit::selectAll},
  };
  for (const Command& command : commands) {
    const QIcon icon = QIcon::fromTheme(command.themeIcon, style()->standardIcon(command.icon));
    command.action = new QAction(icon, QString(), this);
    command.action->setShortcut(command.shortcut);
    // Shortcuts fire only while the focus is inside this window, so Copy and the other keys do not
    // clash with other windows.
    command.action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (command.run) {
      auto run = command.run;
      // The member pointer is captured by value, since command goes out of scope after the loop.
      connect(command.action, &QAction::triggered, m_edit, [this, run] { (m_edit->*run)(); });
    } else {
      connect(command.action, &QAction::triggered, m_edit,
              [this] { m_edit->textCursor().removeSelectedText(); });
    }
    addAction(command.action);
    m_toolBar->addAction(command.action);
  }
  m_toolBar->addSeparator();
}

void TfrmEditText::updateActions() {
  const bool selection = m_edit->textCursor().hasSelection();
  m_cut->setEnabled(selection);
  m_copy->setEnabled(selection);
  m_delete->setEnabled(selection);
  m_paste->setEnabled(m_edit->canPaste());
  m_undo->setEnabled(m_edit->document()->isUndoAvailable());
  m_selectAll->setEnabled(!m_edit->document()->isEmpty());
  // Both conditions are needed: after setPlainText, or after undoing every change, no undo is
  // available, so Einfügen turns off again.
  m_setText->setEnabled(m_changedSinceApply && m_edit->document()->isUndoAvailable());
}

void TfrmEditText::setStatusText(const QString& text) {
  // Line breaks become spaces to keep the status on one line.
  m_status->setText(QString(text).replace('\n', ' '));
}

QToolButton* TfrmEditText::copyButton(const char* name, QAction* action, Qt::ArrowType arrow) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setDefaultAction(action);
  button->setArrowType(arrow);  // drawn by the style, plainer to see than the pale arrow icons
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);  // F3 and Shift+F3 are the keys; the focus stays in the text
  return button;
}

void TfrmEditText::showCopy(int index, int count) {
  m_copyIndex = index;
  m_copyCount = count;
  const bool several = count > 1;  // a row with one copy has nothing to step through
  m_copyLabel->setVisible(several);
  m_previousCopy->setVisible(several);
  m_nextCopy->setVisible(several);
  // index counts from 0: index 1 with count 4 shows "copy 2 of 4".
  m_copyLabel->setText(several ? tr("copy %1 of %2").arg(index + 1).arg(count) : QString());
}

void TfrmEditText::ClearEditor() {
  m_edit->clear();
  m_changedSinceApply = false;
  setStatusText({});
  updateActions();
}

void TfrmEditText::LoadSelectedText(const QString& text, bool edit) {
  // Without edit, the text always loads. With edit, it loads only when nothing is pending, so
  // typed text survives a reselect.
  if (!edit || !hasUnappliedText()) LoadText(text);
  if (!edit) return;
  show();
  raise();
  activateWindow();
  m_edit->setFocus();
}

void TfrmEditText::LoadText(const QString& text) {
  m_edit->setPlainText(text);  // also empties the undo history
  m_changedSinceApply = false;
  setStatusText(m_edit->toPlainText());
  // Everything is selected so that typing replaces the whole text.
  m_edit->selectAll();
  updateActions();
}

bool TfrmEditText::btnSetTextClick() {
  const std::string text = m_edit->toPlainText().toStdString();
  // Text that trims to nothing, while EmptyDelete is off, is not applied. The call still reports
  // success and the text stays pending.
  if (trimControlAndSpace(text).empty() && !m_settings.EmptyDelete) return true;
  if (!m_tags.selectedGroup()) return true;
  // When the apply's status fails reportStatus, false is returned and the text stays pending, so
  // Einfügen remains enabled.
  if (!reportStatus(this, m_tags.applyText(text))) return false;
  setStatusText(m_edit->toPlainText());
  m_changedSinceApply = false;
  updateActions();
  return true;
}

bool TfrmEditText::hasUnappliedText() const {
  return m_setText->isEnabled();
}

bool TfrmEditText::settleUnappliedText() {
  const std::optional<size_t> row = m_tags.blocks().selectedRow();
  if (!hasUnappliedText() || !row) return true;  // text typed with no row selected belongs nowhere
  // The question numbers the row from 1.
  switch (askTakeOver(this, *row + 1, m_tags.blocks().row(*row).text,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      // The row may be left only if the apply's save succeeded.
      return btnSetTextClick();
    case QMessageBox::No:
      ClearEditor();
      return true;
    default:
      // Cancel, or closing the question, keeps both the row and the text.
      return false;
  }
}

void TfrmEditText::goToNeighbourRow(int step, TextOnLeave onLeave) {
  if (onLeave == TextOnLeave::Apply && m_setText->isEnabled()) {
    // A failed save keeps the row, so that the message is not followed by a different text.
    if (!btnSetTextClick()) return;
    // Applied as far as "Einfügen" goes: an empty text the options do not allow is dropped there.
    m_changedSinceApply = false;
    // With the flag cleared, the list's leave check finds nothing pending and asks no question.
    updateActions();
  }
  // With TextOnLeave::Ask and pending text, the move goes through settleUnappliedText.
  m_tags.moveSelectedRow(step);
  m_edit->setFocus();  // showing the row may have asked a question or brought up the page view
}

bool TfrmEditText::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses in the text box are caught; everything else goes to the base class.
  if (watched == m_edit && event->type() == QEvent::KeyPress) {
    const auto& keyEvent = *static_cast<QKeyEvent*>(event);
    if (const std::optional<RowMove> move = rowMoveFor(keyEvent)) {
      goToNeighbourRow(move->step, move->apply ? TextOnLeave::Apply : TextOnLeave::Ask);
      // Consumed, so the text box does not also insert a line break.
      return true;
    }
    const int key = keyEvent.key();
    // Tab inserts no tab character; it brings the tags list forward instead.
    if (key == Qt::Key_Tab) {
      m_tags.show();
      m_tags.raise();
      return true;
    }
    if (key == Qt::Key_Escape) {
      // Hiding keeps the text, pending or not.
      hide();
      return true;
    }
  }
  return TDockableForm::eventFilter(watched, event);
}

void TfrmEditText::changeEvent(QEvent* event) {
  // Relabels on a switch of the interface language.
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  TDockableForm::changeEvent(event);
}

void TfrmEditText::retranslateUi() {
  setWindowTitle(tr("Internal Editor"));
  m_cut->setText(tr("Cu&t"));
  m_cut->setToolTip(tr("Cut the selection to the clipboard"));
  m_copy->setText(tr("&Copy"));
  m_copy->setToolTip(tr("Copy the selection to the clipboard"));
  m_paste->setText(tr("&Paste"));
  m_paste->setToolTip(tr("Paste the clipboard's content"));
  m_delete->setText(tr("&Delete"));
  m_delete->setToolTip(tr("Delete the selection"));
  m_undo->setText(tr("&Undo"));
  m_undo->setToolTip(tr("Undo the last change"));
  m_selectAll->setText(tr("Select &All"));
  m_selectAll->setToolTip(tr("Select the whole text"));
  m_setText->setText(tr("&Insert"));
  m_setText->setToolTip(tr("Write the text into every copy of the block in the page"));
  // Writes the copy label again in the new language.
  showCopy(m_copyIndex, m_copyCount);
}

}  // namespace tolvane::ui
