#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "docking/ui/dockable_form.h"
#include "blocks/block_list.h"
#include "blocks/browser_view.h"
#include "blocks/page_markup.h"
#include "settings/settings.h"

class QAction;
class QLineEdit;
class QTableView;

namespace tolvane::ui {

class BlockListModel;
class WebBrowser;
class WordSession;

// The tool window "Tags-Liste": the block list of the page on view. It empties the list when a page
// load begins and rebuilds it when the page is complete; selecting a row highlights its first copy
// in the page and hands the text to the editor; F3 and Shift+F3 step the highlight through the
// row's further copies, without a question on the way. The search field above
// the list shows only the rows whose text or kind holds what is typed there (Ctrl+F, from any of
// the program's windows, goes to it; Escape empties it); the selected row stays selected while it
// is on view.
class TTagsList : public TDockableForm, private BlockListListener, private BrowserViewListener {
  Q_OBJECT
 public:
  TTagsList(WebBrowser& browser, settings::TGlobalVars& settings, DocumentState& state,
            QWidget* parent = nullptr);
  ~TTagsList() override;

  const BlockList& blocks() const { return m_blocks; }
  QTableView* lvTags() const { return m_view; }
  QLineEdit* edtSearch() const { return m_search; }
  // Ctrl+F: brings the list up with the focus in the search field. The main window adds it too, so
  // that it also works while the list is closed.
  QAction* searchAction() const { return m_searchAction; }
  // F3 and Shift+F3: highlight the selected row's next or previous copy in the page, going round
  // at either end; available while the row has more than one copy. The editor's buttons run them,
  // and the main window adds them, so that the keys work from any of the program's windows.
  QAction* nextCopyAction() const { return m_nextCopyAction; }
  QAction* previousCopyAction() const { return m_previousCopyAction; }
  int64_t wordCount() const { return m_words; }
  // The group of the selected row; nullptr when no row is selected.
  TDuplTags* selectedGroup();

  // Rebuilds the block list from the live document and brings the window to the front.
  void Rescan();
  // Writes text into every block of the selected row's group (nothing when no row is selected)
  // and shows the changed page. Returns the outcome of the save that AutoSave makes.
  Status applyText(const std::string& text);
  // Sends the selected row's group to the word processor, making the word editor on first use.
  // False when the user action ends there (no row, the word processor is missing or failed).
  bool EditInWord();
  // Makes the row step rows away (in the list's order) the selected one, as a click on it would;
  // stays put at either end of the list and when no row is selected.
  void moveSelectedRow(int step);
  // Asked before the selected row is left for another row or hidden by the search: false keeps it
  // (the editor settles text that has not been applied). Without a check the row is always left.
  void setRowLeaveCheck(std::function<bool()> mayLeave) { m_mayLeaveRow = std::move(mayLeave); }

 signals:
  void countsChanged();                               // blocks, words or filtered duplicates changed
  void listRebuilt();                                 // after a successful rescan: the editor empties itself
  void textSelected(const QString& text, bool edit);  // a row was selected (edit: double-click)
  void selectionCleared();                            // the search hid the selected row
  // The highlight is on copy index (from 0) of the selected row's count copies; count 0: no row.
  void copyShown(int index, int count);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The counts are shown once, when the scan has ended, rather than for every row added.
  void scanFinished(const BlockList& list) override;
  void downloadBegin() override;
  void documentComplete() override { Rescan(); }

  void FreeGroups();
  // Ends a rebuild of the list: no row is current or selected until the user picks one.
  void endRebuild();
  // The edit of one group: writes text into its blocks and shows the changed page.
  Status applyTextTo(TDuplTags& group, const std::string& text);
  // Scans the live document into the list.
  void rebuild();
  void ShowSelectedBlock();
  void createCopyActions();
  // Highlights copy index of the selected row's group in the page (index < the group's Count).
  void showCopy(size_t index);
  void stepCopy(int step);
  // No row selected any more: nothing to step through.
  void forgetCopies();
  void ClearPageSelection();
  void lvTagsDblClick();
  void lvTagsColumnClick(int column);
  void createSearch();
  void focusSearch();
  void searchTextChanged(const QString& text);
  bool mayLeaveRow() { return !m_mayLeaveRow || m_mayLeaveRow(); }
  void retranslateUi();

  WebBrowser& m_browser;
  settings::TGlobalVars& m_settings;
  DocumentState& m_state;
  BlockList m_blocks;
  BlockListModel* m_model;
  QTableView* m_view;
  QLineEdit* m_search;
  QAction* m_searchAction;
  QAction* m_nextCopyAction;
  QAction* m_previousCopyAction;
  std::function<bool()> m_mayLeaveRow;
  int64_t m_words = 0;
  int m_sortColumn = 0;
  size_t m_copy = 0;                    // the copy of the selected row that the page highlights
  std::string m_selectedTag;            // "<P >" of the selected row, for the caption
  std::unique_ptr<WordSession> m_word;  // none until a row is first sent to the word processor
};

}  // namespace tolvane::ui
