// A stored Multi Link template as it may be found in the program folder (written by an older
// version, edited by hand, cut short, Latin-1 text) played back for a typed ticker. The first
// line of the input is the ticker; the rest is the file. Whatever either holds, the ticker adds
// no markup to the page: the page has the angle brackets, quotes and line ends of the template
// played for a plain ticker, and a template without placeholders plays back as it stands.

#include "fuzzsupport.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "links/linkaddress.h"
#include "links/multilinkpage.h"

#include <QFile>

namespace {

bool holdsPlaceholder(const QString &text) {
    for (const char *placeholder : {"UCASETICK", "LCASETICK", "LEFTONE"})
        if (text.contains(QLatin1String(placeholder)))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    const QString typed = input.field();
    const QString path = AppPaths::programFile("Tech.mlnk");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(input.rest());
    file.close();
    const QString stored = ReadWholeFile(path);
    const QString played = MultiLinkPage::played(stored, FuzzSupport::tickerOf(typed));
    const QString what = "ticker " + FuzzSupport::shown(typed) + ", template " +
                         FuzzSupport::shown(stored) + ", page " + FuzzSupport::shown(played);

    FUZZ_CHECK(FuzzSupport::markupMarks(played) == FuzzSupport::markupMarks(MultiLinkPage::played(
                                                       stored, FuzzSupport::tickerOf("aol"))),
               "markup made by the ticker: " + what);
    FUZZ_CHECK(played.count(QLatin1String("<IFRAME")) == stored.count(QLatin1String("<IFRAME")),
               "frames changed: " + what);
    if (!holdsPlaceholder(stored))
        FUZZ_CHECK(played == stored, "template without placeholders changed: " + what);
    return 0;
}
