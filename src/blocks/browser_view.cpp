/*
 * Runs the page-load sequence that every view shares. navigate reads the file and hands its
 * document, or nullptr when the read failed, to loadDocument. loadDocument notifies the listeners
 * around the view's own takeDocument.
 */
#include "blocks/browser_view.h"

#include "html/document.h"

namespace tolvane {

Status BrowserView::navigate(const std::string& path) {
  Result<std::string> read = readFileBytes(path);
  loadDocument(path, read ? html::Document::fromBytes(std::move(read.value)) : nullptr);
  return read.status;
}

void BrowserView::loadDocument(const std::string& path, std::unique_ptr<html::Document> document) {
  notify([](BrowserViewListener& l) { l.downloadBegin(); });
  takeDocument(path, std::move(document));
  html::Document* shown = currentDocument();
  // The title is read after takeDocument, so a failed load reports an empty title.
  const std::string title = shown ? shown->title() : std::string();
  notify([&](BrowserViewListener& l) { l.titleChange(title); });
  if (shown) notify([](BrowserViewListener& l) { l.documentComplete(); });
}

}  // namespace tolvane
