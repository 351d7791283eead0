#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/files.h"

namespace tolvane::html {
class Document;
}

namespace tolvane {

// Told what the browser view is doing, in this order for every page load.
class BrowserViewListener {
 public:
  virtual ~BrowserViewListener() = default;
  virtual void downloadBegin() {}
  virtual void titleChange(const std::string& /*title*/) {}
  virtual void documentComplete() {}
};

// The view that shows the live document. The core reaches the page only through it; the desktop
// program's web view and the headless view of the command-line tool and the tests implement it.
class BrowserView {
 public:
  virtual ~BrowserView() = default;
  // The page the view holds, or nullptr when none is loaded.
  virtual html::Document* currentDocument() = 0;
  // Loads the page file and shows it (see loadDocument); on failure the view holds no page and the
  // status names the file and the reason.
  Status navigate(const std::string& path);

  void addListener(BrowserViewListener* listener) { m_listeners.push_back(listener); }
  void removeListener(BrowserViewListener* listener) { std::erase(m_listeners, listener); }

 protected:
  // The one page-load sequence of every view: the listeners hear downloadBegin, the view takes
  // the document (nullptr: none; path is its file, empty for a page built in memory), then they
  // hear titleChange (an empty title without a page) and, with a page, documentComplete.
  void loadDocument(const std::string& path, std::unique_ptr<html::Document> document);
  // Takes the page to show, or none.
  virtual void takeDocument(const std::string& path, std::unique_ptr<html::Document> document) = 0;

  template <typename Call>
  void notify(Call call) {
    for (BrowserViewListener* listener : std::vector<BrowserViewListener*>(m_listeners)) call(*listener);
  }

 private:
  std::vector<BrowserViewListener*> m_listeners;
};

}  // namespace tolvane
