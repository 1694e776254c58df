// The session file as a start reads it. The input is the file. A file read as a session writes
// back to the same session; a file that is not one is copied aside whole and read as damaged;
// and every address the session would reopen is a web address with a host, or a file that
// exists inside the program folder.

#include "fuzzsupport.h"

#include "base/apppaths.h"
#include "web/navigationrule.h"
#include "web/restorableaddress.h"
#include "web/sessionfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
void checkReopened(const QString &stored, const NavigationRule &rule) {
    const QString reopened = RestorableAddress(stored, rule);
    if (reopened.isEmpty())
        return;
    FUZZ_CHECK(reopened == stored, "reopened as another address: " + FuzzSupport::shown(stored));
    const QUrl url(reopened);
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https") {
        FUZZ_CHECK(!url.host().isEmpty(), "web address without host: " + FuzzSupport::shown(stored));
        return;
    }
    FUZZ_CHECK(scheme == "file", "reopened scheme: " + FuzzSupport::shown(stored));
    const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
    const QString folder = QFileInfo(AppPaths::programFolder()).canonicalFilePath() + '/';
    const QString site = QFileInfo(AppPaths::siteFolder()).canonicalFilePath() + '/';
    FUZZ_CHECK(!file.isEmpty() && QFileInfo(file).isFile() &&
                   (file.startsWith(folder) || file.startsWith(site)),
               "reopened file: " + FuzzSupport::shown(stored));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const bool pagePlanted = [] {
        QFile page(AppPaths::programFile("multiweb.html"));
        return page.open(QIODevice::WriteOnly) && page.write("<html></html>") > 0;
    }();
    FUZZ_CHECK(pagePlanted, QStringLiteral("no generated page"));

    const QString path = AppPaths::programFile(SessionFile::FileName);
    FuzzSupport::removeWithCopies(path);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    const std::optional<SessionState> parsed = SessionState::fromJson(bytes);
    const SessionFile::Found found = SessionFile::read(path, QDateTime::currentDateTime());
    if (!parsed) {
        FUZZ_CHECK(found.status == SessionFile::Found::Status::Damaged, QStringLiteral("read"));
        QFile copy(found.damagedCopy);
        FUZZ_CHECK(copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes,
                   "copy " + found.damagedCopy);
        FuzzSupport::removeWithCopies(path);
        return 0;
    }
    FUZZ_CHECK(found.status == SessionFile::Found::Status::Read, QStringLiteral("damaged"));
    FUZZ_CHECK(found.state == *parsed, QStringLiteral("file and text differ"));
    FUZZ_CHECK(found.state.tabs.size() == SessionState::TabCount, QStringLiteral("tab count"));
    const std::optional<SessionState> again = SessionState::fromJson(parsed->toJson());
    FUZZ_CHECK(again && *again == *parsed, QStringLiteral("written back as another session"));

    const NavigationRule rule = NavigationRule::forProgram();
    for (const PageSession &tab : parsed->tabs)
        checkReopened(tab.address, rule);
    checkReopened(parsed->broker.address, rule);
    for (const WizardSession &wizard : parsed->wizards) {
        FUZZ_CHECK(wizard.seconds >= 0 && !wizard.place.isEmpty(), wizard.caption);
        checkReopened(wizard.address, rule);
    }
    FuzzSupport::removeWithCopies(path);
    return 0;
}
