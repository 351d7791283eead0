#pragma once

#include "docking/ui/dockable_form.h"
#include "settings/settings.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QToolButton;

namespace tolvane::ui {

class TTagsList;

// The tool window "Integrierter Editor": the selected row's text to be translated, the usual edit
// commands, and "Einfügen", which writes the text into every block of the row's group. "Einfügen"
// is available while the text has been changed since it was loaded or last applied. Ctrl+Return
// (Ctrl+Shift+Return) applies the text and goes on to the next (previous) row; Alt+Down (Alt+Up)
// goes there without applying; the focus stays in the edit box. Text typed and not applied is
// never dropped silently: before the tags list leaves its row, the editor asks what becomes of it.
// For a row with several copies the status line says which copy the page highlights ("copy 2 of
// 4"), beside a button pair that steps through them as F3 and Shift+F3 do.
class TfrmEditText : public TDockableForm {
  Q_OBJECT
 public:
  TfrmEditText(TTagsList& tags, const settings::TGlobalVars& settings, QWidget* parent = nullptr);

  QPlainTextEdit* RichEdit() const { return m_edit; }
  QPushButton* btnSetText() const { return m_setText; }
  QLabel* lblCopy() const { return m_copyLabel; }

  void ClearEditor();
  // Puts text into the edit box, all selected so that typing replaces it; with edit the window
  // also comes up with the focus in the edit box, and text not yet applied (which is always the
  // selected row's) stays as it is.
  void LoadSelectedText(const QString& text, bool edit);
  void LoadText(const QString& text);
  // Applies the text like "Einfügen"; false when the page could not be saved.
  bool btnSetTextClick();
  // Text typed and not applied: "Einfügen" is available.
  bool hasUnappliedText() const;
  // With text not applied, asks whether it goes into the selected row: Yes applies it, No drops
  // it, Cancel keeps it. True when the row may be left (also without a question); false on Cancel
  // and when the apply could not save the page.
  bool settleUnappliedText();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void createActions();
  void retranslateUi();
  void updateActions();
  void setStatusText(const QString& text);
  QToolButton* copyButton(const char* name, QAction* action, Qt::ArrowType arrow);
  void showCopy(int index, int count);
  enum class TextOnLeave { Apply, Ask };
  void goToNeighbourRow(int step, TextOnLeave onLeave);

  TTagsList& m_tags;
  const settings::TGlobalVars& m_settings;
  QPlainTextEdit* m_edit;
  QToolBar* m_toolBar;
  QPushButton* m_setText;
  QLabel* m_status;
  QLabel* m_copyLabel;
  QToolButton* m_previousCopy;
  QToolButton* m_nextCopy;
  int m_copyIndex = 0;
  int m_copyCount = 0;
  QAction* m_cut = nullptr;
  QAction* m_copy = nullptr;
  QAction* m_paste = nullptr;
  QAction* m_delete = nullptr;
  QAction* m_undo = nullptr;
  QAction* m_selectAll = nullptr;
  bool m_changedSinceApply = false;
};

}  // namespace tolvane::ui
