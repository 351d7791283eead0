/*
 * Keeps the table of the page's block rows in step with the browser and the editors. The browser's
 * downloadBegin empties m_blocks and documentComplete rescans it, each time between the model's
 * beginRebuild and endRebuild. A change of current row, which the guarded selection model lets
 * through only when mayLeaveRow agrees, stores the list row in m_blocks, highlights the row's
 * first copy and hands its text on through textSelected. m_copy tracks the highlighted copy for
 * the F3 steps, and applyTextTo writes edited text back, refreshing one row unless the edit
 * rebuilt the whole list.
 */
#include "editing/ui/tags_list.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "blocks/block_locator.h"
#include "blocks/document_scan.h"
#include "blocks/ui/web_browser.h"
#include "editing/apply_text.h"
#include "editing/ui/block_list_model.h"
#include "editing/ui/guarded_selection_model.h"
#include "editing/ui/row_filter.h"
#include "settings/ui/language_switch.h"
#include "shell/user_messages.h"
#include "word/ui/word_session.h"

namespace tolvane::ui {

TTagsList::TTagsList(WebBrowser& browser, settings::TGlobalVars& settings, DocumentState& state,
                     QWidget* parent)
    : TDockableForm(parent),
      m_browser(browser),
      m_settings(settings),
      m_state(state),
      m_model(new BlockListModel(m_blocks, this)),
      m_view(new QTableView),
      m_search(new QLineEdit),
      m_searchAction(new QAction(this)),
      m_nextCopyAction(new QAction(this)),
      m_previousCopyAction(new QAction(this)) {
  setObjectName("TagsList");
  m_view->setObjectName("lvTags");
  m_view->setModel(m_model);
  // The view does not delete a selection model it replaces, so the default one is fetched before
  // the swap and deleted after it; the guarded one has the view as its parent and goes with it.
  QItemSelectionModel* ownSelection = m_view->selectionModel();
  m_view->setSelectionModel(new GuardedSelectionModel(
      m_model, [this] { return mayLeaveRow(); }, m_view));
  delete ownSelection;
  m_view->setShowGrid(true);
  m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_view->setSelectionMode(QAbstractItemView::SingleSelection);
  m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_view->setWordWrap(false);
  m_view->verticalHeader()->hide();
  m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_view->verticalHeader()->setDefaultSectionSize(18);
  m_view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  m_view->horizontalHeader()->resizeSection(0, 20);
  m_view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  m_view->horizontalHeader()->setSectionsClickable(true);
  createSearch();
  createCopyActions();

  // Connected only after the swap, so the guarded model's signal is the one heard. The view row is
  // turned into a list row because search and sorting make the two differ; an invalid current
  // index, such as endRebuild sets, clears the stored selection.
  connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            m_blocks.setSelectedRow(current.isValid() ? m_model->listRow(current.row()) : std::nullopt);
            ShowSelectedBlock();
          });
  // Watched for Home and End, which eventFilter handles.
  m_view->installEventFilter(this);
  connect(m_view, &QAbstractItemView::doubleClicked, this, &TTagsList::lvTagsDblClick);
  connect(m_view, &QAbstractItemView::activated, this, &TTagsList::lvTagsDblClick);  // Enter edits
  connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, &TTagsList::lvTagsColumnClick);

  m_blocks.setListener(this);
  // Page loads reach downloadBegin and documentComplete through this registration; the destructor
  // undoes it.
  m_browser.addListener(this);
  // Sets every caption and tooltip once; changeEvent repeats this whenever the interface language
  // changes.
  retranslateUi();
}

TTagsList::~TTagsList() {
  m_browser.removeListener(this);
  m_word.reset();  // the word processor quits without saving
}

void TTagsList::createSearch() {
  m_search->setObjectName("edtSearch");
  m_search->setClearButtonEnabled(true);
  m_search->installEventFilter(this);
  connect(m_search, &QLineEdit::textChanged, this, &TTagsList::searchTextChanged);
  // Enter in the search field hands the focus on to the rows found, as a Tab would.
  connect(m_search, &QLineEdit::returnPressed, m_view, [this] { m_view->setFocus(Qt::TabFocusReason); });

  m_searchAction->setObjectName("actSearch");
  m_searchAction->setShortcut(QKeySequence::Find);
  // The list may float, share a host or be docked, and the focus may be in any of those windows.
  m_searchAction->setShortcutContext(Qt::ApplicationShortcut);
  connect(m_searchAction, &QAction::triggered, this, &TTagsList::focusSearch);
  addAction(m_searchAction);

  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(m_search);
  // Stretch factor 1: the table takes all the height the search field leaves.
  layout->addWidget(m_view, 1);
  setWidget(body);
}

void TTagsList::createCopyActions() {
  struct Step {
    QAction* action;
    const char* name;
    QKeySequence shortcut;
    QStyle::StandardPixmap icon;
    int step;
  };
  // The two actions differ only in name, key, icon and direction. Both start disabled, and
  // showCopy enables them once the selected group has more than one copy.
  for (const Step& copy :
       {Step{m_nextCopyAction, "actNextCopy", QKeySequence(Qt::Key_F3), QStyle::SP_ArrowDown, 1},
        Step{m_previousCopyAction, "actPreviousCopy", QKeySequence(Qt::SHIFT | Qt::Key_F3),
             QStyle::SP_ArrowUp, -1}}) {
    copy.action->setObjectName(copy.name);
    copy.action->setShortcut(copy.shortcut);
    copy.action->setShortcutContext(Qt::ApplicationShortcut);  // as Ctrl+F: from any tool window
    copy.action->setIcon(style()->standardIcon(copy.icon));
    copy.action->setEnabled(false);
    // The step is captured by value, so each action keeps its own +1 or -1.
    connect(copy.action, &QAction::triggered, this, [this, step = copy.step] { stepCopy(step); });
    addAction(copy.action);
  }
}

void TTagsList::focusSearch() {
  // The window may be closed, behind others or docked out of sight, so it is shown, raised and
  // activated before the field takes the focus; selectAll lets typing replace the previous search.
  show();
  raise();
  activateWindow();
  m_search->setFocus(Qt::ShortcutFocusReason);
  m_search->selectAll();
}

void TTagsList::searchTextChanged(const QString& text) {
  // Only a search that would hide the selected row asks mayLeaveRow. A refusal puts the old filter
  // text back with the field's signals blocked, so this method does not run again for it. For
  // example, with the row 'Impressum' selected, typing 'imp' never asks, because that row still
  // matches.
  if (const std::optional<size_t> selected = m_blocks.selectedRow();
      selected && !RowFilter(text).accepts(m_blocks.row(*selected)) && !mayLeaveRow()) {
    const QSignalBlocker quiet(m_search);  // the row stays on view, and so the search that shows it
    m_search->setText(m_model->filterText());
    return;
  }
  const std::optional<size_t> selected = m_blocks.selectedRow();  // an apply may have rebuilt the list
  m_model->setFilterText(text);
  // viewRow gives nullopt when the new filter hides the list row; otherwise the row is made
  // current again at its new view position and scrolled into sight.
  if (const std::optional<int> row = selected ? m_model->viewRow(*selected) : std::nullopt) {
    const QModelIndex current = m_model->index(*row, 1);
    const QSignalBlocker quiet(m_view->selectionModel());  // the same row: the editor keeps its text
    m_view->setCurrentIndex(current);
    m_view->scrollTo(current);
  } else if (selected) {
    m_blocks.setSelectedRow(std::nullopt);
    m_selectedTag.clear();
    retranslateUi();
    forgetCopies();
    emit selectionCleared();
  }
}

TDuplTags* TTagsList::selectedGroup() {
  // A stored row at or past rowCount gives nullptr instead of indexing outside the list.
  auto selected = m_blocks.selectedRow();
  return selected && *selected < m_blocks.rowCount() ? m_blocks.row(*selected).group.get() : nullptr;
}

void TTagsList::scanFinished(const BlockList& list) {
  // Words are counted over the whole list once the scan has ended.
  m_words = CountWords(list);
  emit countsChanged();
}

void TTagsList::downloadBegin() {
  // The rows of the page being left are dropped as soon as the next load starts.
  FreeGroups();
}

void TTagsList::FreeGroups() {
  m_model->beginRebuild();
  // The word editor is told before m_blocks.clear(), while the groups still exist.
  if (m_word) m_word->editor().GroupsFreed();
  m_blocks.clear();
  endRebuild();
}

void TTagsList::endRebuild() {
  m_model->endRebuild();
  // A view without a current row makes its first row current when it gets the focus by any means
  // but a click (the window activated, a press on its caption), and that would load the row.
  m_view->setCurrentIndex(QModelIndex());
  m_view->scrollToTop();  // another page's rows: the old place means nothing
  forgetCopies();
}

void TTagsList::rebuild() {
  // Uses the same bracket as FreeGroups, with ScanDocument filling the list between clear and
  // endRebuild; the caption then loses its tag because endRebuild left no row selected.
  m_model->beginRebuild();
  if (m_word) m_word->editor().GroupsFreed();
  m_blocks.clear();
  ScanDocument(m_blocks, m_browser, m_settings);
  endRebuild();
  m_selectedTag.clear();
  retranslateUi();
}

void TTagsList::Rescan() {
  rebuild();
  show();
  // Emitted only after the list holds the new page's rows.
  emit listRebuilt();
  raise();
  activateWindow();
  m_view->setFocus();
}

void TTagsList::ClearPageSelection() {
  // Without a document there is no page selection to empty.
  if (html::Document* document = m_browser.currentDocument()) document->emptySelection();
}

void TTagsList::ShowSelectedBlock() {
  TDuplTags* group = selectedGroup();
  // A group with no copies has nothing to highlight, so only the stepping is switched off.
  if (!group || group->Count() == 0) return forgetCopies();
  const TTag& first = group->GetTag(0);
  // The caption names the first copy's tag and attribute; for example, TagName 'A' and AttrName
  // 'title' give '<A title>'.
  m_selectedTag = "<" + first.TagName + " " + first.AttrName + ">";
  retranslateUi();
  emit textSelected(QString::fromStdString(group->Text), false);
  // Only the first copy: a question before each further one stopped every walk through the list
  // with the arrow keys; the others are a key press away.
  showCopy(0);
  // Receivers of textSelected and showCopy have run before this line, so the group is fetched
  // again and the word processor only gets a row that is still selected.
  if (m_settings.UseMSWord && selectedGroup() == group) EditInWord();
}

void TTagsList::showCopy(size_t index) {
  TDuplTags* group = selectedGroup();
  // An index past the group's copies, or no group at all, ends in the no-copy state instead of a
  // highlight.
  if (!group || index >= group->Count()) return forgetCopies();
  m_copy = index;
  // The page's selection is emptied first, so only this copy stays highlighted.
  ClearPageSelection();
  SelectBlock(group->GetTag(index));
  m_browser.showSelection();
  // Stepping needs at least two copies; with one copy, F3 stays disabled.
  const bool several = group->Count() > 1;
  m_nextCopyAction->setEnabled(several);
  m_previousCopyAction->setEnabled(several);
  emit copyShown(static_cast<int>(index), static_cast<int>(group->Count()));
}

void TTagsList::stepCopy(int step) {
  const TDuplTags* group = selectedGroup();
  if (!group || group->Count() < 2) return;
  const size_t count = group->Count();
  // Adding count before subtracting keeps the unsigned index from going below zero. With 3 copies,
  // -1 from copy 0 gives (0+3-1)%3 = 2, and +1 from copy 2 gives (2+1)%3 = 0.
  showCopy(step > 0 ? (m_copy + 1) % count : (m_copy + count - 1) % count);
}

void TTagsList::forgetCopies() {
  m_copy = 0;
  m_nextCopyAction->setEnabled(false);
  m_previousCopyAction->setEnabled(false);
  // A count of 0 tells receivers that nothing is highlighted.
  emit copyShown(0, 0);
}

void TTagsList::lvTagsDblClick() {
  TDuplTags* group = selectedGroup();
  if (!group) return;
  if (m_settings.UseMSWord) {
    // EditInWord makes m_word before it can return true, so m_word is set here. A failed
    // activation of the word processor's window is shown as an error.
    if (EditInWord())
      if (word::WordApplication* application = m_word->editor().WordApp())
        if (Status status = application->activate(); !status)
          showError(this, QString::fromStdString(status.error));
  } else
    emit textSelected(QString::fromStdString(group->Text), true);
}

bool TTagsList::EditInWord() {
  TDuplTags* group = selectedGroup();
  if (!group) return false;
  // The session is made on first use; its callback writes text that comes back from the word
  // processor into the group it names and reports the outcome.
  if (!m_word)
    m_word = std::make_unique<WordSession>(*this, m_blocks, [this](TDuplTags& target, std::string_view text) {
      reportStatus(this, applyTextTo(target, std::string(text)));
    });
  const Status outcome = m_word->editor().Edit(*group);
  // Only an outcome of kind Failed is shown; any other outcome that converts to false ends the
  // action without a message.
  if (outcome.kind == Status::Kind::Failed) showError(this, QString::fromStdString(outcome.error));
  return static_cast<bool>(outcome);
}

void TTagsList::moveSelectedRow(int step) {
  const QModelIndex current = m_view->currentIndex();
  if (!current.isValid()) return;
  const int row = current.row() + step;
  // Past either end, nothing moves.
  if (row < 0 || row >= m_model->rowCount()) return;
  // This goes through the guarded selection model, so leaving the row is asked about just as for a
  // click; the column is kept.
  m_view->setCurrentIndex(m_model->index(row, current.column()));
}

void TTagsList::lvTagsColumnClick(int column) {
  m_sortColumn = column;
  QSignalBlocker quiet(m_view->selectionModel());  // the selected row moves; it is not a new selection
  m_model->sort(m_sortColumn);
}

Status TTagsList::applyText(const std::string& text) {
  TDuplTags* group = selectedGroup();
  // With no selected row, nothing is written and a default Status is returned.
  return group ? applyTextTo(*group, text) : Status{};
}

Status TTagsList::applyTextTo(TDuplTags& group, const std::string& text) {
  // The group's row is found by pointer before the edit, because ApplyText may call the rebuild
  // callback, after which neither the group nor its row number belongs to the list. A group that
  // is not in the list ends with row equal to rowCount.
  size_t row = 0;
  while (row < m_blocks.rowCount() && m_blocks.row(row).group.get() != &group) ++row;
  bool rebuilt = false;
  GroupEditContext context{m_settings, m_state, [this, &rebuilt] {
                             rebuild();
                             rebuilt = true;
                           }};
  Status status = ApplyText(group, text, context);
  // A single row is refreshed only when no rebuild happened; a rebuild has already reset the whole
  // model.
  if (!rebuilt && row < m_blocks.rowCount()) m_model->rowTextChanged(row);
  // showEdits runs whatever status ApplyText returned.
  m_browser.showEdits();
  return status;
}

bool TTagsList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_search && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape with text in the field empties it and is consumed; Escape on an empty field is not
    // handled here.
    if (key->key() == Qt::Key_Escape && !m_search->text().isEmpty()) {
      m_search->clear();
      return true;
    }
    if (key->key() == Qt::Key_Down) {  // on into the rows found
      m_view->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  // A table's Home and End go to the first and last column; in a list of rows they go to the
  // first and last row.
  if (watched == m_view && event->type() == QEvent::KeyPress && m_model->rowCount() > 0) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only unmodified Home and End are handled, so with Ctrl or Shift the table's own handling
    // stays. The rowCount check above keeps End from asking for row -1.
    if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && key->modifiers() == Qt::NoModifier) {
      const int row = key->key() == Qt::Key_Home ? 0 : m_model->rowCount() - 1;
      // Column 1, the stretched text column, becomes current through the guarded selection model,
      // so leaving the row is asked about.
      m_view->setCurrentIndex(m_model->index(row, 1));
      return true;
    }
  }
  return TDockableForm::eventFilter(watched, event);
}

void TTagsList::changeEvent(QEvent* event) {
  // The texts are redone before the base class sees the change.
  if (event->type() == QEvent::LanguageChange) retranslateUi();
  TDockableForm::changeEvent(event);
}

void TTagsList::retranslateUi() {
  QString caption = messageText("Res011");
  // When a row is selected, ' : ' and its tag are appended to the caption.
  if (!m_selectedTag.empty()) caption += " : " + QString::fromStdString(m_selectedTag);
  setWindowTitle(caption);
  // Makes the view re-read the model's column-1 header in the new language.
  emit m_model->headerDataChanged(Qt::Horizontal, 1, 1);
  m_search->setPlaceholderText(
      tr("Search text or kind (%1)").arg(m_searchAction->shortcut().toString(QKeySequence::NativeText)));
  m_search->setToolTip(
      tr("Shows only the rows whose text or kind contains what is typed here; Escape shows all rows again"));
  m_search->setAccessibleName(tr("Search"));
  m_searchAction->setText(tr("Search the tags list"));
  m_nextCopyAction->setText(tr("Next copy"));
  m_nextCopyAction->setToolTip(tr("Highlight the next copy of this text in the page (%1)")
                                   .arg(m_nextCopyAction->shortcut().toString(QKeySequence::NativeText)));
  m_previousCopyAction->setText(tr("Previous copy"));
  m_previousCopyAction->setToolTip(
      tr("Highlight the previous copy of this text in the page (%1)")
          .arg(m_previousCopyAction->shortcut().toString(QKeySequence::NativeText)));
}

}  // namespace tolvane::ui
