#include "blocks/browser_view.h"

#include "html/document.h"

namespace tolvane {

FileStatus BrowserView::navigate(const std::string& path) {
  std::string bytes;
  FileStatus status = readFileBytes(path, bytes);
  loadDocument(path, status ? html::Document::fromBytes(std::move(bytes)) : nullptr);
  return status;
}

void BrowserView::loadDocument(const std::string& path, std::unique_ptr<html::Document> document) {
  notify([](BrowserViewListener& l) { l.downloadBegin(); });
  takeDocument(path, std::move(document));
  html::Document* shown = currentDocument();
  const std::string title = shown ? shown->title() : std::string();
  notify([&](BrowserViewListener& l) { l.titleChange(title); });
  if (shown) notify([](BrowserViewListener& l) { l.documentComplete(); });
}

}  // namespace tolvane
