#include "desktopcatcher.h"
#include "fixtureserver.h"
#include "pagelinkpress.h"
#include "uitestmain.h"

#include "base/apppaths.h"
#include "web/browser.h"
#include "web/navigationpolicy.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <memory>

namespace {
constexpr int LoadWaitMs = 20000;

/// Answers every navigation as told and records what it was asked.
class ScriptedPolicy : public NavigationPolicy {
public:
    explicit ScriptedPolicy(bool allow)
        : allow(allow) {}
    bool allowNavigation(Browser &, const QString &address) override {
        asked << address;
        return allow;
    }

    bool allow;
    QStringList asked;
};

/// A local port that nothing listens on.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
} // namespace

/// Records the addresses the desktop was asked to open.
class tst_Browser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void blankBrowserStartsNoRenderer();
    void navigateAddress_data();
    void navigateAddress();
    void busyFromNavigateToLoadEnd();
    void newerLoadReplacesOlder();
    void backForwardRefresh();
    void stopEndsBusy();
    void bodyMarkup();
    void linksOfPageAndFrames();
    void framesLinksHiddenFromPage();
    void encrypted_data();
    void encrypted();
    void statusTextFromLink();
    void progressEndsWithZero();
    void beforeNavigateCancels_data();
    void beforeNavigateCancels();
    void mailtoGoesToDesktop_data();
    void mailtoGoesToDesktop();
    void focusGained();
    void namedWindowOpensInPlace_data();
    void namedWindowOpensInPlace();
    void refusedAtTopLevel_data();
    void refusedAtTopLevel();
    void otherSchemeDropped();
    void standaloneWindowOpens_data();
    void standaloneWindowOpens();

private:
    bool open(Browser &browser, const QString &address);
    void pressLink(Browser &browser, const QString &id, const std::function<bool()> &arrived);
    /// Runs `script` from a link the user presses: pages open windows only on a user's action.
    void runAsUser(Browser &browser, const QString &script, const std::function<bool()> &arrived);
    /// A generated page in the program folder; its path, empty when it cannot be written.
    QString writeFile(const QString &name, const QByteArray &markup);
    QString page(const QString &path) const { return server_.base() + path; }

    FixtureServer server_;
    FixtureServer otherOrigin_;
    QTemporaryDir outside_;
    DesktopCatcher desktop_{{"mailto", "tel", "news"}};
    std::unique_ptr<Browser> browser_;
};

bool tst_Browser::open(Browser &browser, const QString &address) {
    QSignalSpy ended(&browser, &Browser::loadEnded);
    browser.navigate(address);
    return ended.wait(LoadWaitMs) && ended.last().value(0).toBool();
}

QString tst_Browser::writeFile(const QString &name, const QByteArray &markup) {
    QFile file(AppPaths::programFile(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(markup) != markup.size())
        return QString();
    return file.fileName();
}

/// The desktop hands addresses of other schemes on only for a user's action.
void tst_Browser::pressLink(Browser &browser, const QString &id,
                            const std::function<bool()> &arrived) {
    TestSupport::pressPageLink(browser, id, arrived);
}

void tst_Browser::runAsUser(Browser &browser, const QString &script,
                            const std::function<bool()> &arrived) {
    bool added = false;
    browser.page()->runJavaScript(
        "var go = document.createElement('a'); go.id = 'asuser'; go.href = '#';"
        "go.textContent = 'go'; go.onclick = function () { " +
            script +
            "; return false; }; document.body.appendChild(go);",
        [&added](const QVariant &) { added = true; });
    QTRY_VERIFY(added);
    pressLink(browser, "asuser", arrived);
}

void tst_Browser::initTestCase() {
    QVERIFY(server_.start());
    QVERIFY(otherOrigin_.start());
    server_.setPage("/a.html", "<html><head><title>A</title></head><body><p>Alpha</p>"
                               "<a id=\"b\" href=\"/b.html\">to B</a></body></html>");
    server_.setPage("/b.html", "<html><body><p>Beta</p></body></html>");
    server_.setPage("/markup.html", "<HTML><BODY CLASS=\"k\" NOWRAP><P>Hi</P></BODY></HTML>");
    server_.setPage("/mail.html",
                    "<html><body><a id=\"m\" href=\"mailto:someone@example.com\">mail</a>"
                    "</body></html>");
    server_.setPage("/tel.html", "<html><body><a id=\"t\" href=\"tel:+15551234\">call</a>"
                                 "</body></html>");
    server_.setPage("/target.html", "<html><body><a id=\"t\" target=\"quotes\" "
                                    "href=\"/b.html\">B elsewhere</a></body></html>");
    FixtureServer::Page slow;
    slow.body = "<html><body>slow</body></html>";
    slow.delayMs = 1500;
    server_.setPage("/slow.html", slow);
    FixtureServer::Page never;
    never.noAnswer = true;
    server_.setPage("/never.html", never);

    // Links before, inside and after a frame of another site and a frame of this one.
    const QByteArray other = "http://localhost:" + QByteArray::number(otherOrigin_.port());
    server_.setPage("/frames.html",
                    "<html><body><a href=\"/one\">1</a>"
                    "<iframe src=\"" +
                        other +
                        "/inner.html\"></iframe>"
                        "<a href=\"/two\">2</a><iframe src=\"/same.html\"></iframe>"
                        "<map><area href=\"/three\" shape=\"rect\" coords=\"0,0,1,1\"></map>"
                        "</body></html>");
    otherOrigin_.setPage(
        "/inner.html", "<html><body><a href=\"/x\">x</a>"
                       "<iframe src=\"/deeper.html\"></iframe><a href=\"/y\">y</a></body></html>");
    otherOrigin_.setPage("/deeper.html", "<html><body><a href=\"/z\">z</a></body></html>");
    // A page that hears every message sent to it, over a frame of another origin and a frame of
    // a third that tells its server what it hears and passes it on to the other frames.
    const QByteArray third = "http://127.0.0.1:" + QByteArray::number(otherOrigin_.port());
    server_.setPage("/listening.html", "<html><body><a href=\"/mine\">mine</a><iframe src=\"" +
                                           other + "/account.html\"></iframe><iframe src=\"" +
                                           third +
                                           "/relay.html\"></iframe><script>var heard = [];"
                                           "window.addEventListener('message', function (event) {"
                                           "  heard.push(JSON.stringify(event.data));"
                                           "}, true);</script></body></html>");
    otherOrigin_.setPage("/account.html",
                         "<html><body><a href=\"/account?session=SECRET123\">account</a>"
                         "</body></html>");
    otherOrigin_.setPage("/relay.html", R"(<html><body><script>
window.addEventListener('message', function (event) {
    new Image().src = '/heard?' + encodeURIComponent(JSON.stringify(event.data));
    for (var i = 0; i < parent.frames.length; ++i)
        if (parent.frames[i] !== window)
            parent.frames[i].postMessage(event.data, '*');
}, true);
</script></body></html>)");
    server_.setPage("/same.html", "<html><body><a href=\"/s\">s</a></body></html>");
}

void tst_Browser::init() {
    desktop_.opened.clear();
    server_.clearRequests();
    browser_ = std::make_unique<Browser>();
    browser_->resize(400, 300);
    browser_->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser_.get()));
}

void tst_Browser::cleanup() {
    browser_.reset();
}

void tst_Browser::blankBrowserStartsNoRenderer() {
    Browser &blank = *browser_;
    QSignalSpy pid(blank.page(), &QWebEnginePage::renderProcessPidChanged);
    Browser other;
    other.show();
    QVERIFY(open(other, page("/a.html")));
    QVERIFY(other.page()->renderProcessPid() != 0);

    QCOMPARE(blank.page()->renderProcessPid(), 0);
    QCOMPARE(pid.count(), 0);
    QCOMPARE(blank.readyState(), Browser::Uninitialized);
    QCOMPARE(blank.currentAddress(), QString());
    QCOMPARE(blank.links(), QStringList());
    QCOMPARE(blank.bodyOuterHtml(), QString());
    QCOMPARE(blank.page()->renderProcessPid(), 0);

    // The first navigation brings it to life.
    QVERIFY(open(blank, page("/b.html")));
    QVERIFY(blank.page()->renderProcessPid() != 0);
    QVERIFY(blank.bodyInnerHtml().contains("Beta"));
}

void tst_Browser::navigateAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("bodyText");

    QTest::newRow("NoScheme") << "@host/a.html"
                              << "@base/a.html"
                              << "Alpha";
    QTest::newRow("HttpAddress") << "@base/b.html"
                                 << "@base/b.html"
                                 << "Beta";
    QTest::newRow("LocalPath") << "@dir/local.html"
                               << "@fileurl/local.html"
                               << "Local";
}

void tst_Browser::navigateAddress() {
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QFETCH(QString, bodyText);
    QVERIFY(!writeFile("local.html", "<html><body>Local</body></html>").isEmpty());
    const auto expand = [this](QString text) {
        return text.replace("@host", server_.hostPort())
            .replace("@base", server_.base())
            .replace("@dir", AppPaths::programFolder())
            .replace("@fileurl", QUrl::fromLocalFile(AppPaths::programFolder()).toString());
    };

    QVERIFY(open(*browser_, expand(address)));
    QCOMPARE(browser_->currentAddress(), expand(expected));
    QVERIFY(browser_->bodyInnerHtml().contains(bodyText));
    QCOMPARE(browser_->readyState(), Browser::Complete);
}

void tst_Browser::busyFromNavigateToLoadEnd() {
    QVERIFY(open(*browser_, page("/a.html")));
    QSignalSpy ended(browser_.get(), &Browser::loadEnded);
    browser_->navigate(page("/slow.html"));
    // The view still shows the old page, but the browser is busy at once.
    QVERIFY(browser_->busy());
    QCOMPARE(browser_->readyState(), Browser::Loading);
    QCOMPARE(browser_->currentAddress(), page("/a.html"));
    QVERIFY(!browser_->waitUntilComplete(100));
    QVERIFY(browser_->waitUntilComplete(LoadWaitMs));
    QVERIFY(!browser_->busy());
    QCOMPARE(browser_->readyState(), Browser::Complete);
    QCOMPARE(browser_->currentAddress(), page("/slow.html"));
    QCOMPARE(ended.count(), 1);
}

void tst_Browser::newerLoadReplacesOlder() {
    QSignalSpy ended(browser_.get(), &Browser::loadEnded);
    browser_->navigate(page("/slow.html"));
    QVERIFY(server_.waitForRequest("/slow.html"));
    browser_->navigate(page("/b.html"));
    QVERIFY(ended.wait(LoadWaitMs));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().value(0).toBool(), true);
    QCOMPARE(browser_->currentAddress(), page("/b.html"));
    QVERIFY(!browser_->busy());
}

void tst_Browser::backForwardRefresh() {
    QVERIFY(open(*browser_, page("/a.html")));
    QVERIFY(open(*browser_, page("/b.html")));

    QSignalSpy ended(browser_.get(), &Browser::loadEnded);
    browser_->goBack();
    QVERIFY(ended.wait(LoadWaitMs));
    QCOMPARE(browser_->currentAddress(), page("/a.html"));

    browser_->goForward();
    QVERIFY(ended.wait(LoadWaitMs));
    QCOMPARE(browser_->currentAddress(), page("/b.html"));

    const int requests = server_.requestsFor("/b.html").count();
    browser_->refresh();
    QVERIFY(browser_->busy());
    QVERIFY(browser_->waitUntilComplete(LoadWaitMs));
    QCOMPARE(server_.requestsFor("/b.html").count(), requests + 1);
    QCOMPARE(browser_->currentAddress(), page("/b.html"));

    // Going past either end of the history does nothing.
    browser_->goForward();
    QVERIFY(!browser_->busy());
    QCOMPARE(browser_->currentAddress(), page("/b.html"));
}

void tst_Browser::stopEndsBusy() {
    QVERIFY(open(*browser_, page("/a.html")));
    browser_->navigate(page("/never.html"));
    QVERIFY(server_.waitForRequest("/never.html"));
    QVERIFY(browser_->busy());
    browser_->stopLoading();
    QVERIFY(!browser_->busy());
    QCOMPARE(browser_->readyState(), Browser::Complete);
    QCOMPARE(browser_->currentAddress(), page("/a.html"));
}

void tst_Browser::bodyMarkup() {
    QVERIFY(open(*browser_, page("/markup.html")));
    // The browser's own text form: lower-case tags, boolean attributes with empty values.
    QCOMPARE(browser_->bodyOuterHtml(), QString("<body class=\"k\" nowrap=\"\"><p>Hi</p></body>"));
    QCOMPARE(browser_->bodyInnerHtml(), QString("<p>Hi</p>"));
}

void tst_Browser::linksOfPageAndFrames() {
    QVERIFY(open(*browser_, page("/frames.html")));
    const QString other = "http://localhost:" + QString::number(otherOrigin_.port());
    const QStringList expected = {page("/one"), other + "/x", other + "/z",  other + "/y",
                                  page("/two"), page("/s"),   page("/three")};
    QCOMPARE(browser_->links(), expected);

    QVERIFY(open(*browser_, page("/a.html")));
    QCOMPARE(browser_->links(), QStringList{page("/b.html")});
}

void tst_Browser::framesLinksHiddenFromPage() {
    QVERIFY(open(*browser_, page("/listening.html")));
    const QString other = "http://localhost:" + QString::number(otherOrigin_.port());
    const QStringList expected = {page("/mine"), other + "/account?session=SECRET123"};
    QCOMPARE(browser_->links(), expected);
    QCOMPARE(browser_->links(), expected);

    QVERIFY(otherOrigin_.waitForRequest("/heard"));
    for (const FixtureServer::Request &told : otherOrigin_.requestsFor("/heard"))
        QVERIFY2(!told.query.contains("SECRET123"), qPrintable(told.query));
    QString heard;
    bool read = false;
    browser_->page()->runJavaScript("JSON.stringify(heard)", [&](const QVariant &value) {
        heard = value.toString();
        read = true;
    });
    QTRY_VERIFY(read);
    QVERIFY2(!heard.contains("SECRET123"), qPrintable(heard));
}

void tst_Browser::encrypted_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("PlainHttp") << "@base/a.html";
    QTest::newRow("LocalFile") << "@file";
    // An https address that cannot be reached: an error page, never "with Privacy".
    QTest::newRow("FailedHttps") << "@https/a.html";
}

void tst_Browser::encrypted() {
    QFETCH(QString, address);
    const QString local = writeFile("plain.html", "<html><body>plain</body></html>");
    address.replace("@base", server_.base())
        .replace("@file", local)
        .replace("@https", "https://127.0.0.1:" + QString::number(closedPort()));

    QSignalSpy ended(browser_.get(), &Browser::loadEnded);
    browser_->navigate(address);
    QVERIFY(ended.wait(LoadWaitMs));
    QCOMPARE(browser_->isEncrypted(), false);
}

void tst_Browser::statusTextFromLink() {
    QVERIFY(open(*browser_, page("/a.html")));
    QSignalSpy status(browser_.get(), &Browser::statusTextChanged);
    // A link that takes the focus shows its address, as one under the pointer does.
    browser_->page()->runJavaScript("document.getElementById('b').focus()");
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 10000);
    QCOMPARE(status.first().value(0).toString(), page("/b.html"));
}

void tst_Browser::progressEndsWithZero() {
    QSignalSpy progress(browser_.get(), &Browser::progressChanged);
    QVERIFY(open(*browser_, page("/a.html")));
    QVERIFY(progress.count() >= 2);
    QCOMPARE(progress.first(), (QList<QVariant>{0, 100}));
    QCOMPARE(progress.last(), (QList<QVariant>{0, 0}));
    bool advanced = false;
    for (int i = 0; i < progress.count() - 1; ++i) {
        QCOMPARE(progress.at(i).value(1).toInt(), 100);
        advanced = advanced || progress.at(i).value(0).toInt() > 0;
    }
    QVERIFY(advanced);
}

void tst_Browser::beforeNavigateCancels_data() {
    QTest::addColumn<bool>("fromPage");
    QTest::newRow("ProgramNavigate") << false;
    QTest::newRow("LinkInPage") << true;
}

void tst_Browser::beforeNavigateCancels() {
    QFETCH(bool, fromPage);
    QVERIFY(open(*browser_, page("/a.html")));
    ScriptedPolicy policy(false);
    browser_->setNavigationPolicy(&policy);
    QSignalSpy accepted(browser_.get(), &Browser::navigationAccepted);
    QSignalSpy ended(browser_.get(), &Browser::loadEnded);
    if (fromPage)
        browser_->page()->runJavaScript("document.getElementById('b').click()");
    else
        browser_->navigate(server_.hostPort() + "/b.html");
    QTRY_COMPARE_WITH_TIMEOUT(policy.asked, QStringList{page("/b.html")}, 10000);
    QVERIFY(accepted.isEmpty());
    if (!fromPage) {
        // The program's own navigation was busy; its refusal ends the load.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, LoadWaitMs);
        QCOMPARE(ended.last().value(0).toBool(), false);
    }
    QVERIFY(!browser_->busy());
    QCOMPARE(browser_->currentAddress(), page("/a.html"));
    QVERIFY(server_.requestsFor("/b.html").isEmpty());
}

void tst_Browser::mailtoGoesToDesktop_data() {
    QTest::addColumn<bool>("fromPage");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("ProgramNavigate") << false << false;
    QTest::newRow("ProgramNavigateCancelled") << false << true;
    QTest::newRow("LinkInPage") << true << false;
}

void tst_Browser::mailtoGoesToDesktop() {
    QFETCH(bool, fromPage);
    QFETCH(bool, cancel);
    if (fromPage)
        QVERIFY(open(*browser_, page("/mail.html")));
    ScriptedPolicy policy(!cancel);
    browser_->setNavigationPolicy(&policy);
    QSignalSpy accepted(browser_.get(), &Browser::navigationAccepted);
    const QStringList &asked = policy.asked;
    const QString mail = "mailto:someone@example.com";
    if (fromPage)
        pressLink(*browser_, "m", [this] { return !desktop_.opened.isEmpty(); });
    else
        browser_->navigate(mail);

    if (cancel) {
        QCOMPARE(asked, QStringList{mail});
        QVERIFY(desktop_.opened.isEmpty());
        QVERIFY(accepted.isEmpty());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!desktop_.opened.isEmpty(), 10000);
        // One address per key that got through, each handed on once and never loaded.
        QCOMPARE(desktop_.opened, QList<QUrl>(asked.size(), QUrl(mail)));
        QCOMPARE(asked, QStringList(asked.size(), mail));
        QCOMPARE(accepted.count(), asked.size());
    }
    // A refused in-page navigation ends a moment after it started.
    QTRY_VERIFY_WITH_TIMEOUT(!browser_->busy(), 10000);
    if (fromPage) {
        QCOMPARE(browser_->currentAddress(), page("/mail.html"));
    } else {
        // Handing an address to the desktop needs no renderer.
        QCOMPARE(browser_->page()->renderProcessPid(), 0);
        QCOMPARE(browser_->readyState(), Browser::Uninitialized);
    }
}

void tst_Browser::focusGained() {
    QWidget window;
    auto *entry = new QLineEdit(&window);
    auto *browser = new Browser(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(entry);
    layout->addWidget(browser);
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy focus(browser, &Browser::focusGained);

    // A blank browser takes the focus itself; a page's focus goes to the view's focus proxy.
    for (const bool withPage : {false, true}) {
        if (withPage)
            QVERIFY(open(*browser, page("/a.html")));
        QCOMPARE(browser->focusProxy() != nullptr, withPage);
        entry->setFocus();
        QTRY_VERIFY(entry->hasFocus());
        focus.clear();
        browser->setFocus();
        QTRY_COMPARE(focus.count(), 1);
    }
}

void tst_Browser::namedWindowOpensInPlace_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("NamedTarget") << "document.getElementById('t').click()";
    QTest::newRow("BlankThenAddress") << "window.open('').location = '/b.html'";
}

void tst_Browser::namedWindowOpensInPlace() {
    QFETCH(QString, script);
    browser_->setTopLevel(true);
    QVERIFY(open(*browser_, page("/target.html")));
    runAsUser(*browser_, script, [this] { return !server_.requestsFor("/b.html").isEmpty(); });
    QTRY_COMPARE_WITH_TIMEOUT(browser_->currentAddress(), page("/b.html"), LoadWaitMs);
}

void tst_Browser::refusedAtTopLevel_data() {
    // A script of the page, or the program's own navigation when empty.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("scheme");
    const QString program;
    const QString setLocation = "location.href = '@target'";
    QTest::newRow("ProgramJavascript")
        << "@base/a.html" << program << "javascript:document.body.innerHTML='Secret'"
        << "javascript";
    QTest::newRow("ProgramData") << "@base/a.html" << program << "data:text/html,<p>Secret</p>"
                                 << "data";
    QTest::newRow("ProgramQrc") << "@base/a.html" << program << "qrc:///data/sites.json"
                                << "qrc";
    QTest::newRow("ProgramOutsideFile") << "@base/a.html" << program << "@outside/secret.html"
                                        << "file";
    QTest::newRow("ProgramNews") << "@base/a.html" << program << "news:comp.lang"
                                 << "news";
    QTest::newRow("PageSetsQrc") << "@base/a.html" << setLocation << "qrc:/data/sites.json"
                                 << "qrc";
    QTest::newRow("PageSetsOutsideFile")
        << "@home/start.html" << setLocation << "@outsideurl/secret.html"
        << "file";
    QTest::newRow("PageSetsLinkOut") << "@home/start.html" << setLocation << "@homeurl/link.html"
                                     << "file";
    QTest::newRow("PageSetsDotDotOut") << "@home/start.html" << setLocation << "@homeurl/@up"
                                       << "file";
    // What a new window was to show is the page's own navigation.
    QTest::newRow("BlankTargetData")
        << "@base/a.html"
        << "var a = document.createElement('a'); a.href = '@target'; a.target = '_blank';"
           "document.body.appendChild(a); a.click()"
        << "data:text/html;base64,PHA+U2VjcmV0PC9wPg=="
        << "data";
    QTest::newRow("PopupSetsQrc") << "@base/a.html"
                                  << "window.open('').location = '@target'"
                                  << "qrc:/data/sites.json"
                                  << "qrc";
}

void tst_Browser::refusedAtTopLevel() {
    QFETCH(QString, start);
    QFETCH(QString, script);
    QFETCH(QString, target);
    QFETCH(QString, scheme);
    QFile secret(outside_.filePath("secret.html"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("<html><body>Secret</body></html>");
    secret.close();
    QFile::remove(AppPaths::programFile("link.html"));
    QVERIFY(QFile::link(secret.fileName(), AppPaths::programFile("link.html")));
    QVERIFY(!writeFile("start.html", "<html><body><p>Alpha</p></body></html>").isEmpty());
    const QString home = AppPaths::programFolder();
    const auto expand = [&](QString text) {
        return text.replace("@base", server_.base())
            .replace("@homeurl", QUrl::fromLocalFile(home).toString())
            .replace("@home", home)
            .replace("@outsideurl", QUrl::fromLocalFile(outside_.path()).toString())
            .replace("@outside", outside_.path())
            .replace("@up", QDir(home).relativeFilePath(secret.fileName()));
    };
    browser_->setTopLevel(true);
    QVERIFY(open(*browser_, expand(start)));
    const QString shown = browser_->currentAddress();
    QSignalSpy status(browser_.get(), &Browser::statusTextChanged);
    QSignalSpy urls(browser_->page(), &QWebEnginePage::urlChanged);

    const QString line = "Not opened: " + scheme + ": address";
    const auto refused = [&] {
        return !status.isEmpty() && status.last().value(0).toString() == line;
    };
    if (script.isEmpty())
        browser_->navigate(expand(target));
    else
        runAsUser(*browser_, expand(script.replace("@target", target)), refused);
    QTRY_VERIFY_WITH_TIMEOUT(refused(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!browser_->busy(), 10000);
    QCOMPARE(browser_->currentAddress(), shown);
    QVERIFY(urls.isEmpty());
    const QString body = browser_->bodyInnerHtml();
    QVERIFY(body.contains("Alpha"));
    QVERIFY(!body.contains("Secret"));
    QVERIFY(desktop_.opened.isEmpty());
}

void tst_Browser::otherSchemeDropped() {
    QVERIFY(open(*browser_, page("/tel.html")));
    const QString line = "Not opened: tel: address";
    QStringList lines;
    connect(browser_.get(), &Browser::statusTextChanged, this,
            [&lines](const QString &text) { lines << text; });
    pressLink(*browser_, "t", [&] { return lines.contains(line); });
    QTRY_VERIFY_WITH_TIMEOUT(lines.contains(line), 10000);
    QVERIFY(desktop_.opened.isEmpty());
    QCOMPARE(browser_->currentAddress(), page("/tel.html"));
}

void tst_Browser::standaloneWindowOpens_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("NoScheme") << "example.com/q?s=msft" << true;
    QTest::newRow("Https") << "https://example.com/" << true;
    QTest::newRow("GeneratedPage") << "@home/report.htm" << true;
    QTest::newRow("OutsideFile") << "@outside/secret.html" << false;
    QTest::newRow("Data") << "data:text/html,<p>x</p>" << false;
    QTest::newRow("Qrc") << "qrc:///data/sites.json" << false;
}

void tst_Browser::standaloneWindowOpens() {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QVERIFY(!writeFile("report.htm", "<html><body>Report</body></html>").isEmpty());
    QFile secret(outside_.filePath("secret.html"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.close();
    DesktopCatcher desktop({"http", "https", "file", "data", "qrc"});
    Browser::openStandaloneWindow(
        address.replace("@home", AppPaths::programFolder()).replace("@outside", outside_.path()));
    QCOMPARE(desktop.opened.size(), opened ? 1 : 0);
}

TALLYGLASS_UI_TEST_MAIN(tst_Browser)
#include "tst_browser.moc"
