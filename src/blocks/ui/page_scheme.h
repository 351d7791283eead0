#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>
#include <functional>

namespace tolvane::ui {

// The URL scheme under which the web view sees our live document: "tolvane:" followed by the page
// file's absolute path. Must be registered before the application object is created.
inline constexpr char kPageScheme[] = "tolvane";
void registerPageScheme();
QUrl pageUrl(const QString& absolutePath);

// Serves the page URL from memory (the live document's markup) and every other path as the file
// on disk, wherever it lies, so that a page of a site shows with its style sheets, images, fonts
// and frames (../css/, ../_static/). That reveals nothing: the page's scripts do not run and the
// view reaches no network (LocalOnlyInterceptor), so what is read is only displayed.
class PageSchemeHandler : public QWebEngineUrlSchemeHandler {
  Q_OBJECT
 public:
  using MarkupSource = std::function<QByteArray()>;

  explicit PageSchemeHandler(QObject* parent = nullptr);
  // Serves absolutePath from markup (UTF-8) instead of the file, until withdrawn.
  void publish(const QString& absolutePath, MarkupSource markup);
  void withdraw(const QString& absolutePath);
  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  QHash<QString, MarkupSource> m_pages;  // cleaned absolute path → markup
};

}  // namespace tolvane::ui
