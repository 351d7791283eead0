/*
 * Builds a small site in the fixture's temporary folder. Its page in pages/ refers through ../ to
 * a style sheet, an image, a font and a frame in sibling folders, and also to a style sheet, an
 * @import and an image on a local TCP server. After the page is opened through the main window,
 * scripts run in the view check that each local file took effect and that the remote image has no
 * width. The server only listens and never answers, so any connection the view made would show as
 * pending.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTest>

#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"

namespace {

// Returns false when the file cannot be opened for writing or the write fails; the text is written
// as UTF-8.
bool writeText(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

}  // namespace

// A page of a site shows as its author made it: its style sheets, images, fonts and frames come
// from the site's folders beside the page's own; whatever it asks of the network stays away.
class PageResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void aSitePageShowsWithFilesFromSiblingFolders() {
    MainWindowFixture f;
    const QString site = f.folder() + "/site";
    for (const char* folder : {"pages", "css", "img", "fonts", "frames"}) QVERIFY(QDir(site).mkpath(folder));
    QImage logo(7, 5, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QVERIFY(logo.save(site + "/img/logo.png"));
    // The font comes from a fixed system path, so the test needs that file on the machine.
    QVERIFY(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", site + "/fonts/face.ttf"));
    QTcpServer server;  // a request that got through would connect here
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The system picks the port, and every remote URL below points at this listener.
    const QString remote = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    QVERIFY(
        writeText(site + "/css/site.css",
                  QStringLiteral("@import url(\"%1/imported.css\");\n"
                                 "@font-face { font-family: SiteFace; src: url(\"../fonts/face.ttf\"); }\n"
                                 "#styled { color: rgb(0, 128, 0); font-family: SiteFace; }\n"
                                 "#remote { background-image: url(\"%1/remote.png\"); }\n")
                      .arg(remote)));
    QVERIFY(writeText(site + "/frames/inner.html", QStringLiteral("<p>Framed</p>")));
    const QString page = site + "/pages/page.html";
    QVERIFY(
        writeText(page, QStringLiteral("<html><head><title>Site page</title>"
                                       "<link rel=\"stylesheet\" href=\"../css/site.css\">"
                                       "<link rel=\"stylesheet\" href=\"%1/remote.css\"></head><body>"
                                       "<p id=\"styled\">Styled</p><img id=\"logo\" src=\"../img/logo.png\">"
                                       "<img id=\"remote\" src=\"%1/remote.png\">"
                                       "<iframe id=\"frame\" src=\"../frames/inner.html\"></iframe>"
                                       "</body></html>")
                            .arg(remote)));
    QVERIFY(f.open(page));

    QCOMPARE(f.evaluate("getComputedStyle(document.getElementById('styled')).color").toString(),
             QStringLiteral("rgb(0, 128, 0)"));
    QCOMPARE(f.evaluate("document.getElementById('logo').naturalWidth").toInt(), 7);
    // The font and the frame load after the page is shown, so these checks poll with QTRY_COMPARE
    // until the values match or the macro's wait ends.
    QTRY_COMPARE(
        f.evaluate("[...document.fonts].map(face => face.family + ' ' + face.status).join()").toString(),
        QStringLiteral("SiteFace loaded"));
    QTRY_COMPARE(f.evaluate("document.getElementById('frame').contentDocument.body.textContent").toString(),
                 QStringLiteral("Framed"));
    // A width of 0 means the remote image did not load, and with no pending connection on the
    // server, no request reached it.
    QCOMPARE(f.evaluate("document.getElementById('remote').naturalWidth").toInt(), 0);
    QVERIFY(!server.hasPendingConnections());
  }
};

TOLVANE_GUI_TEST(PageResourcesTest);

#include "page_resources_test.moc"
