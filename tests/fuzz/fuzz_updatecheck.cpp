// The once-a-day update notice read from the pages of the program's own site. Fields of the
// input: the stored "LastUpd", the stored "LastUpdated", the primary page, the fallback page.
// After a check, "LastUpd" is today and a second start the same day asks no server; when the
// first start showed a posting date, the second shows the same one.

#include "fuzzsupport.h"

#include "app/updatecheck.h"
#include "base/apppaths.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"

#include <QFile>

namespace {
const QDate Today(2024, 5, 17);
const QString Primary = QStringLiteral("http://primary.test/");
const QString Fallback = QStringLiteral("http://fallback.test/");
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    const QString lastUpd = input.field();
    const QString lastUpdated = input.field();
    const QString primaryPage = input.field();
    const QString fallbackPage = input.field();
    const QString what = "pages " + FuzzSupport::shown(primaryPage) + " and " +
                         FuzzSupport::shown(fallbackPage) + ", stored " +
                         FuzzSupport::shown(lastUpd) + " " + FuzzSupport::shown(lastUpdated);

    static int run = 0;
    const QString path = AppPaths::programFile(QStringLiteral("update%1.ini").arg(++run));
    SettingsStore store(path);
    store.setText(Setting::LastUpd(), lastUpd);
    store.setText(Setting::LastUpdated(), lastUpdated);

    UpdateCheck first(store, Today);
    first.fetchNotice(Primary, Fallback, [&](const QString &address) {
        return address == Primary + "upd.html" ? primaryPage : fallbackPage;
    });
    const QString shown = first.apply();
    FUZZ_CHECK(store.text(Setting::LastUpd()) == UpdateCheck::dateText(Today), what);
    if (shown.isEmpty())
        FUZZ_CHECK(store.text(Setting::LastUpdated()) == lastUpdated, "date changed: " + what);

    SettingsStore restarted(path);
    UpdateCheck second(restarted, Today);
    bool asked = false;
    second.fetchNotice(Primary, Fallback, [&](const QString &) {
        asked = true;
        return QString();
    });
    const QString shownAgain = second.apply();
    FUZZ_CHECK(!asked, "asked again the same day: " + what);
    if (!shown.isEmpty())
        FUZZ_CHECK(shownAgain == shown, "first " + FuzzSupport::shown(shown) + ", then " +
                                            FuzzSupport::shown(shownAgain) + ": " + what);
    QFile::remove(path);
    return 0;
}
