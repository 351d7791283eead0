/*
 * show hands a ready document to loadDocument with an empty path; takeDocument keeps whatever
 * document arrives and ignores the path.
 */
#include "blocks/headless_view.h"

namespace tolvane {

void HeadlessView::show(std::unique_ptr<html::Document> document) {
  loadDocument({}, std::move(document));
}

void HeadlessView::takeDocument(const std::string& /*path*/, std::unique_ptr<html::Document> document) {
  m_document = std::move(document);
}

}  // namespace tolvane
