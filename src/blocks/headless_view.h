#pragma once

#include <memory>
#include <string>

#include "blocks/browser_view.h"
#include "html/document.h"

namespace tolvane {

// A browser view without a display: it loads a page file into a document and holds it.
class HeadlessView : public BrowserView {
 public:
  // Shows a document that is already loaded (a page built in memory), as a page load does.
  void show(std::unique_ptr<html::Document> document);
  html::Document* currentDocument() override { return m_document.get(); }

 protected:
  void takeDocument(const std::string& path, std::unique_ptr<html::Document> document) override;

 private:

  std::unique_ptr<html::Document> m_document;
};

}  // namespace tolvane
