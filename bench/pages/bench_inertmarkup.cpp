// The inert pass over a megabyte of hostile markup, each kind on its own: runs of quoted
// attribute starts, of angle brackets, of nested quotes, and of character references.

#include "pages/inertmarkup.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdio>

namespace {

constexpr qsizetype Megabyte = 1024 * 1024;

QString megabyteOf(const QString &piece) {
    return piece.repeated(Megabyte / piece.size());
}

} // namespace

int main() {
    const std::pair<const char *, QString> inputs[] = {
        {"quoted_attribute_starts", megabyteOf("\"o")},  {"angle_brackets", megabyteOf("<")},
        {"nested_quotes", megabyteOf("<b a=\"'\"o'\"")}, {"handler_starts", megabyteOf(" on")},
        {"references", megabyteOf("&#0000106")},
    };
    bool sound = true;
    for (const auto &[name, input] : inputs) {
        QElapsedTimer timer;
        timer.start();
        const QString inert = InertMarkup::of(input);
        std::printf("inert_markup_1mb_%s_ms %.1f\n", name, timer.nsecsElapsed() / 1e6);
        sound = sound && !inert.isEmpty();
    }
    return sound ? 0 : 1;
}
