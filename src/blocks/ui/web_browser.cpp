/*
 * Shows the held document in a web engine view by publishing its serialized markup under the
 * file's absolute path and loading that URL, then applies the document's selection once the load
 * finishes. m_showing marks a load under way; while it is set, showEdits reloads and showSelection
 * leaves the work to engineLoadFinished. Edits recorded in m_journal are patched into the page by
 * script when possible; otherwise the page reloads at its saved scroll position. Script answers go
 * through runScript, which drops them once the view is destroyed.
 */
#include "blocks/ui/web_browser.h"

#include <QFileInfo>
#include <QWebEngineScript>

#include "html/serializer.h"
#include "blocks/ui/edit_patch_script.h"
#include "blocks/ui/guarded_page.h"
#include "blocks/ui/page_scheme.h"
#include "blocks/ui/selection_script.h"
#include "blocks/ui/view_lookup_script.h"

namespace tolvane::ui {

WebBrowser::WebBrowser(QWidget* parent) : QWebEngineView(parent), m_page(new GuardedPage(this)) {
  setPage(m_page);
  connect(m_page, &QWebEnginePage::loadFinished, this, &WebBrowser::engineLoadFinished);
  connect(m_page, &QWebEnginePage::linkHovered, this, &WebBrowser::statusTextChanged);
}

// m_alive is reset first, so a script answer arriving during teardown finds its weak pointer
// expired and calls nothing; the published page is then withdrawn.
WebBrowser::~WebBrowser() {
  m_alive.reset();
  if (!m_pagePath.isEmpty()) browserProfile().pages->withdraw(m_pagePath);
}

void WebBrowser::takeDocument(const std::string& path, std::unique_ptr<html::Document> document) {
  m_document = std::move(document);
  if (m_document) m_document->setEditJournal(&m_journal);

  if (!m_pagePath.isEmpty()) browserProfile().pages->withdraw(m_pagePath);
  m_pagePath = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
  // The callback serializes the document when it is called, not now, so each load gets the
  // document with the edits made up to that point.
  browserProfile().pages->publish(m_pagePath, [this] {
    if (!m_document) return QByteArray();
    return QByteArray::fromStdString(
        html::Serializer::write(*m_document, 0, html::Serializer::Target::Utf8Text));
  });
  // A new document starts at the top; only refresh sets a position to restore.
  m_scrollToRestore = 0;
  show(pageUrl(m_pagePath));
}

void WebBrowser::refresh() {
  if (m_pagePath.isEmpty()) return;
  // Reading the scroll position is asynchronous, so the load starts only in the callback;
  // engineLoadFinished then scrolls back.
  runScript(QStringLiteral("window.scrollY"), [this](const QVariant& scrollY) {
    m_scrollToRestore = scrollY.toDouble();
    show(pageUrl(m_pagePath));
  });
}

void WebBrowser::showEdits() {
  if (!m_document) return;
  if (m_showing) return refresh();  // the load under way may have been served before the edits
  const html::EditJournal::Changes changes = m_journal.changes(*m_document);
  if (changes.reloadNeeded) return refresh();
  m_journal.clear();
  // The selection script runs only when the patch script yields a truthy value; otherwise the
  // whole expression is null, which the callback treats as failure and answers with a reload.
  const QString script = withViewLookup(
      QStringLiteral("(%1) ? (%2) : null")
          .arg(editPatchScript(changes), selectionScript(*m_document, m_document->selection())));
  runScript(script, [this](const QVariant& selectedText) {
    if (m_showing) return;  // a load is under way and shows the edits and the selection itself
    if (selectedText.typeId() != QMetaType::QString)  // the script's null, or it failed
      refresh();
    else
      emit documentShown(selectedText.toString());
  });
}

void WebBrowser::show(const QUrl& url) {
  m_showing = true;
  m_journal.clear();  // the load shows the document with every edit so far
  m_page->setAllowedUrl(url);
  load(url);
}

void WebBrowser::engineLoadFinished() {
  if (!m_showing) return;
  // A position of 0 needs no restore, since a fresh load starts there.
  if (m_scrollToRestore > 0) runScript(QStringLiteral("window.scrollTo(0, %1)").arg(m_scrollToRestore), {});
  m_showing = false;
  // Without a document, only the view's current selection text is read.
  const html::Selection selection = m_document ? m_document->selection() : html::Selection{};
  const QString script =
      m_document ? withViewLookup(selectionScript(*m_document, selection)) : selectedTextScript();
  runScript(script, [this](const QVariant& text) { emit documentShown(text.toString()); });
}

void WebBrowser::showSelection() {
  if (m_showing || !m_document) return;  // engineLoadFinished shows it
  runScript(withViewLookup(selectionScript(*m_document, m_document->selection())),
            [this](const QVariant& text) { emit selectionShown(text.toString()); });
}

void WebBrowser::runScript(const QString& script, const std::function<void(const QVariant&)>& done) {
  if (done)
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                          [alive = std::weak_ptr<bool>(m_alive), done](const QVariant& result) {
                            if (!alive.expired()) done(result);
                          });
  else
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

}  // namespace tolvane::ui
