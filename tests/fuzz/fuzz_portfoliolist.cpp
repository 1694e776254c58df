// A portfolio's ticker list as stored under "Stocks" n, each ticker followed by "|" (hand-edited
// or imported, it may lack the last bar or hold blanks); the input is the stored text. Storing
// the rows read and reading them again gives the same rows, trimmed, and storing is stable.

#include "fuzzsupport.h"

#include "portfolio/portfoliostore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString stored = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList rows = PortfolioStore::parse(stored);
    const QString what = FuzzSupport::shown(stored);

    QStringList trimmed;
    for (const QString &row : rows)
        trimmed << row.trimmed();
    const QString written = PortfolioStore::format(rows);
    FUZZ_CHECK(PortfolioStore::parse(written) == trimmed, "rows changed by storing them: " + what +
                                                              " stored as " +
                                                              FuzzSupport::shown(written));
    FUZZ_CHECK(PortfolioStore::format(PortfolioStore::parse(written)) == written,
               "storing again changed " + FuzzSupport::shown(written));
    if (!stored.isEmpty() && !stored.endsWith('|'))
        FUZZ_CHECK(rows.value(rows.size() - 1) == stored.section('|', -1),
                   "last ticker without its bar lost: " + what);
    return 0;
}
