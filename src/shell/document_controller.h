#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "blocks/page_markup.h"
#include "settings/settings.h"

class QWidget;

namespace tolvane {
class BrowserView;
}

namespace tolvane::ui {

// The life cycle of the open page: open, save, save as, content undo, and the question about
// unsaved edits before the page is left. Errors the user can cause are shown through
// reportStatus; the program goes on.
class DocumentController : public QObject {
  Q_OBJECT
 public:
  // Asked for the file to open or save to; an empty answer cancels.
  using PathChooser = std::function<QString()>;

  // Saving marks the page with the settings' target language.
  DocumentController(BrowserView& browser, const settings::TGlobalVars& settings, QWidget* window);

  // Where Open and Save as get their file.
  void setOpenPathChooser(PathChooser chooser) { m_chooseOpenPath = std::move(chooser); }
  void setSavePathChooser(PathChooser chooser) { m_chooseSavePath = std::move(chooser); }
  // Asked first whenever the page is about to be left, before the question about unsaved edits:
  // it settles an edit that has not reached the page yet (the editor's text), and false stays.
  void setPendingEditCheck(std::function<bool()> check) { m_settlePendingEdit = std::move(check); }

  DocumentState& state() { return m_state; }
  QString currentFile() const { return QString::fromStdString(m_state.CurrentFileName()); }
  bool isModified() const { return m_state.DocModified(); }
  bool canUndo() const { return !m_state.ContentUndo().empty(); }

  // Asks about unsaved edits (Yes saves, No drops them, Cancel stops), then lets the open path
  // chooser pick a page and loads it. A cancelled choice changes nothing: the page on view keeps
  // its file and its edits.
  void open();
  // Loads path as the current page (no question). Returns false when it cannot be read.
  bool load(const QString& path);
  // Loads the current file again (nothing when there is none); unsaved edits are dropped.
  void reload();
  // Settles an edit that has not reached the page yet (see setPendingEditCheck); false when the
  // user cancels.
  bool settlePendingEdit();
  // Settles a pending edit, then asks ResSaveDoc when there are unsaved edits; false when the user
  // cancels or saving fails.
  bool settleUnsavedEdits();
  // Writes the page over the current file; a page without a file asks for one as Save as does.
  // Returns false (after the message) when that fails or the choice is cancelled.
  bool save();
  // Settles a pending edit, lets the save path chooser pick a file, writes the page with its
  // unsaved edits there and continues with that file; the current file is left as it is on disk.
  void saveAs();
  // Writes the page as it was before the last edit over the current file and loads it again.
  void contentUndo();
  // True when the window may close: no unsaved edits, or the user saved or dropped them.
  bool queryClose();

 signals:
  void stateChanged();  // the current file, the modified flag or the undo snapshot changed
  void currentFileChanged(const QString& path);

 private:
  BrowserView& m_browser;
  const settings::TGlobalVars& m_settings;
  // Lets the save path chooser pick a file, writes the page there and loads it from there.
  bool saveToChosenFile();

  QWidget* m_window;
  DocumentState m_state;
  PathChooser m_chooseOpenPath;
  PathChooser m_chooseSavePath;
  std::function<bool()> m_settlePendingEdit;
};

}  // namespace tolvane::ui
