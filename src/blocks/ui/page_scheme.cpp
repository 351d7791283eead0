/*
 * Serves the tolvane: scheme: published paths come from memory, and any other path comes from the
 * file system. Paths are cleaned with QDir::cleanPath both when they are published and when they
 * are requested, so "/a/./b.html" and "/a/b.html" reach the same entry.
 */
#include "blocks/ui/page_scheme.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace tolvane::ui {
namespace {

void reply(QWebEngineUrlRequestJob* job, const QByteArray& mimeType, QByteArray bytes) {
  // The buffer is a child of the job, so it is freed along with the job.
  auto* buffer = new QBuffer(job);
  buffer->setData(std::move(bytes));
  job->reply(mimeType, buffer);
}

// The kernel's files pose as plain files, but some never end (/proc/kcore) or wait for data
// (/proc/kmsg); a page has no business with them.
bool isKernelFile(const QString& canonicalPath) {
  for (const char* folder : {"/proc/", "/sys/", "/dev/"})
    if (canonicalPath.startsWith(QLatin1String(folder))) return true;
  return false;
}

}  // namespace

void registerPageScheme() {
  QWebEngineUrlScheme scheme(kPageScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme |
                  QWebEngineUrlScheme::LocalAccessAllowed);
  QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl pageUrl(const QString& absolutePath) {
  QUrl url;
  url.setScheme(kPageScheme);
  url.setPath(absolutePath);
  return url;
}

PageSchemeHandler::PageSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

void PageSchemeHandler::publish(const QString& absolutePath, MarkupSource markup) {
  m_pages.insert(QDir::cleanPath(absolutePath), std::move(markup));
}

void PageSchemeHandler::withdraw(const QString& absolutePath) {
  m_pages.remove(QDir::cleanPath(absolutePath));
}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QString path = QDir::cleanPath(job->requestUrl().path());
  if (auto page = m_pages.constFind(path); page != m_pages.constEnd()) {
    // The source is called on each request, so every load sees the markup as it stands at that
    // moment.
    reply(job, "text/html;charset=utf-8", (*page)());
    return;
  }
  const QFileInfo file(path);
  const QString canonical = file.canonicalFilePath();
  // An empty canonical path means the file does not exist; directories are refused as well.
  if (canonical.isEmpty() || !file.isFile()) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  auto* source = new QFile(canonical, job);  // the engine reads it in pieces, on a thread of its own
  // The kernel check runs on the canonical path, so a link into /proc is caught wherever the link
  // itself lies.
  if (isKernelFile(canonical) || !source->open(QIODevice::ReadOnly)) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  // The MIME type is the one the Qt MIME database guesses for the file.
  job->reply(QMimeDatabase().mimeTypeForFile(file).name().toUtf8(), source);
}

}  // namespace tolvane::ui
