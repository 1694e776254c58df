// Ranking every quick-open entry as a 10-letter query is typed: one ranking per keystroke, over
// the real catalogue, menus and brokers, with a history that orders ties. Printed: the median and
// the slowest keystroke, and the number of entries ranked.

#include "testmain.h"

#include "links/quickopenranker.h"
#include "links/quickopenusage.h"
#include "menus/quickopencatalogue.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int Rounds = 50;
const QString Query = QStringLiteral("bigcharts1");
} // namespace

int main(int argc, char **argv) {
    TestSupport::prepareEnvironment();
    QCoreApplication app(argc, argv);
    app.setApplicationName("Tallyglass");
    TestSupport::freshHome();

    const QList<QuickOpenEntry> entries = QuickOpenCatalogue::entries();
    QuickOpenUsage usage = QuickOpenUsage::load(QuickOpenUsage::defaultPath(), {});
    QDateTime when = QDateTime::currentDateTime();
    for (int at = 0; at < entries.size(); at += 7)
        usage.record(entries.at(at).key, when = when.addSecs(1));
    const QuickOpenRanker ranker(entries);

    QList<double> keystrokes;
    qsizetype found = 0;
    for (int round = 0; round < Rounds; ++round) {
        for (int typed = 1; typed <= Query.size(); ++typed) {
            QElapsedTimer timer;
            timer.start();
            found += ranker.rank(Query.left(typed), usage).size();
            keystrokes << timer.nsecsElapsed() / 1e6;
        }
    }
    std::sort(keystrokes.begin(), keystrokes.end());
    std::printf("quickopen_entries %lld\n", static_cast<long long>(entries.size()));
    std::printf("quickopen_rank_keystroke_median_ms %.3f\n", keystrokes.at(keystrokes.size() / 2));
    std::printf("quickopen_rank_keystroke_max_ms %.3f\n", keystrokes.last());
    return found > 0 ? 0 : 1;
}
