// A broker's export of 100,000 holdings read and shown in the import preview: decoding, the
// table, the plan against the current portfolio and the preview's three lists.

#include "portfolio/importtickersdialog.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickerfile.h"
#include "portfolio/tickerfiletext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int Rows = 100000;

// Puts a date line and a blank line before the header and a total line after the rows. Each
// description holds a comma inside its quotes, so splitting on bare commas would shift the later
// columns.
QByteArray brokerExport() {
    QByteArray text = "Exported on: 01/02/2024, 10:00\r\n\r\n"
                      "\"Symbol  \",\"Description\",\"Quantity\",\"Price\"\r\n";
    for (int row = 0; row < Rows; ++row) {
        QByteArray ticker;
        // Stops at four letters, not when value reaches zero: row 0 gives RAAA0 and row 1 GTLA1.
        // The appended row number keeps tickers unique.
        for (int value = row * 7919 + 17; ticker.size() < 4; value /= 26)
            ticker += char('A' + value % 26);
        text += ticker + QByteArray::number(row) + ",\"Holding " + QByteArray::number(row) +
                ", Inc\"," + QByteArray::number(row % 500) + ",12.50\r\n";
    }
    return text + "Account Total,,,1234567.00\r\n";
}
} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("TALLYGLASS_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Generated tickers end in digits, so neither of these two can match one and reduce the added
    // count.
    PortfolioStore::setStockText(1, "AOL|MSFT|");

    const QString path = home.filePath("holdings.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(brokerExport()) < 0)
        return 1;
    // Closing flushes buffered rows to disk before the file is read by path.
    file.close();

    QElapsedTimer timer;
    timer.start();
    const TickerFileText::Decoded decoded = TickerFileText::read(path);
    const TickerFile tickers = TickerFile::parse(decoded.text);
    const double readMs = timer.nsecsElapsed() / 1e6;
    ImportTickersDialog preview(tickers, 1);
    // The timer was not restarted, so this total includes readMs.
    const double totalMs = timer.nsecsElapsed() / 1e6;
    // Figures are printed only if exactly 100,000 tickers would be added.
    if (preview.plan().added().size() != Rows)
        return 1;
    std::printf("import_read_100000_rows_ms %.1f\n", readMs);
    std::printf("import_read_and_preview_100000_rows_ms %.1f\n", totalMs);
    return 0;
}
