/*
 * Sets up the shared web engine profile and the page class that keep the view to local content.
 * browserProfile builds, once, an unnamed profile with the page scheme handler and
 * LocalOnlyInterceptor installed and with scripts, plugins and remote access turned off. Every
 * GuardedPage uses that profile and checks each navigation against its one allowed URL.
 */
#include "blocks/ui/guarded_page.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "blocks/ui/page_scheme.h"

namespace tolvane::ui {

void LocalOnlyInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
  const QString scheme = info.requestUrl().scheme();
  // Only our scheme, data: and about: pass; http, file and every other scheme are blocked.
  if (scheme != kPageScheme && scheme != "data" && scheme != "about") info.block(true);
}

const BrowserProfile& browserProfile() {
  static const BrowserProfile profile = [] {
    auto* created = new QWebEngineProfile(QCoreApplication::instance());  // no name: off the record
    auto* pages = new PageSchemeHandler(created);
    created->installUrlSchemeHandler(QByteArray(kPageScheme), pages);
    created->setUrlRequestInterceptor(new LocalOnlyInterceptor(created));
    QWebEngineSettings* settings = created->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    return BrowserProfile{created, pages};
  }();
  return profile;
}

GuardedPage::GuardedPage(QObject* parent) : QWebEnginePage(browserProfile().profile, parent) {}

bool GuardedPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  if (!isMainFrame) return url.scheme() == kPageScheme;
  // A clicked link passes only when it is the allowed URL plus a fragment: "page#top" goes, while
  // the bare page or another page does not.
  if (type == NavigationTypeLinkClicked)
    return url.adjusted(QUrl::RemoveFragment) == m_allowedUrl && url.hasFragment();
  return url == m_allowedUrl;
}

}  // namespace tolvane::ui
