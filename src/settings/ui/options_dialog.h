#pragma once

#include <QDialog>

#include "settings/settings.h"

class QCheckBox;

namespace tolvane::ui {

class LanguagesPage;

// The options dialog: the option flags as check boxes on two pages, and the languages on a third.
// It only shows and takes back the settings; saving them and reloading the page is the caller's
// business. OK is available while the languages are acceptable.
class TfrmOptions : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmOptions(QWidget* parent = nullptr);

  void load(const settings::TGlobalVars& vars);
  void store(settings::TGlobalVars& vars) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* createGeneralPage();
  QWidget* createHtmlPage();
  // Scripts are listed only with auto-save on: while the scripts box is on, it keeps auto-save on.
  void bxScriptsClick();

  QCheckBox* bxFilter = nullptr;
  QCheckBox* bxDelete = nullptr;
  QCheckBox* bxMSWord = nullptr;
  QCheckBox* bxAutoSave = nullptr;
  QCheckBox* bxPlaintext = nullptr;
  QCheckBox* bxImgalt = nullptr;
  QCheckBox* bxContent = nullptr;
  QCheckBox* bxValueBox = nullptr;
  QCheckBox* bxScripts = nullptr;
  QCheckBox* bxAttributes = nullptr;
  QCheckBox* bxAllElements = nullptr;
  QCheckBox* bxTranslateNo = nullptr;
  QCheckBox* bxSkipSymbols = nullptr;
  LanguagesPage* m_languages = nullptr;
};

}  // namespace tolvane::ui
