// The user's sites.json merged over the bundled defaults. The input is the file. A text member
// of the user's object replaces the default of its name, every other default stays, nothing
// else is taken; the configuration the program loads from the file gives the same values, and
// reports a reason exactly when the file is no JSON object.

#include "fuzzsupport.h"

#include "base/apppaths.h"
#include "base/jsonresource.h"
#include "base/siteconfig.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QJsonObject defaults = loadJsonResource(":/data/sites.json");
    FUZZ_CHECK(!defaults.isEmpty(), QStringLiteral("no bundled defaults"));

    QString reason;
    const QJsonObject overrides = parseJsonObject(bytes, &reason);
    FUZZ_CHECK(reason.isEmpty() || overrides.isEmpty(), "object with a reason: " + reason);
    const QJsonObject merged = SiteConfig::merge(defaults, overrides);

    for (auto it = merged.begin(); it != merged.end(); ++it) {
        const QJsonValue given = overrides.value(it.key());
        const QJsonValue expected = given.isString() ? given : defaults.value(it.key());
        FUZZ_CHECK(it.value() == expected, "merged " + it.key());
    }
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        FUZZ_CHECK(merged.contains(it.key()), "default lost: " + it.key());
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        FUZZ_CHECK(merged.contains(it.key()) ==
                       (it.value().isString() || defaults.contains(it.key())),
                   "member taken or lost: " + it.key());

    {
        QFile file(AppPaths::programFile("sites.json"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }
    SiteConfig::reload();
    const SiteConfig &config = SiteConfig::instance();
    FUZZ_CHECK(config.userFileError().isEmpty() == reason.isEmpty(),
               "load reported " + FuzzSupport::shown(config.userFileError()) + ", parse " +
                   FuzzSupport::shown(reason));
    for (auto it = merged.begin(); it != merged.end(); ++it) {
        const QString text = it.value().toString();
        if (it.value().isString() && !text.contains("{site}"))
            FUZZ_CHECK(config.value(it.key()) == text, "loaded " + it.key());
    }
    return 0;
}
