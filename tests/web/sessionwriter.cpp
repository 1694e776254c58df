// The child of the session crash test: feeds the session file the navigation events of
// SessionScript from the number it is given, as fast as events come, and writes "E n" on stdout
// once event n is recorded and "W n" once the state after event n is in the file. It runs until
// it is killed.

#include "base/apppaths.h"
#include "sessionscript.h"
#include "web/sessionfile.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    app.setApplicationName("Tallyglass");
    int event = argc > 1 ? std::atoi(argv[1]) : 0;
    const int last = event + 100000;
    // A short coalescing time, so that many writes happen, each behind several events.
    SessionFile file(AppPaths::programFile(SessionFile::FileName), 3);
    int recorded = -1;
    QObject::connect(&file, &SessionFile::written, [&recorded] {
        std::printf("W %d\n", recorded);
        std::fflush(stdout);
    });
    QTimer events;
    QObject::connect(&events, &QTimer::timeout, [&] {
        // Set first: a write may follow at once, inside record().
        recorded = event;
        file.record(SessionScript::after(event));
        std::printf("E %d\n", event);
        std::fflush(stdout);
        if (++event > last)
            app.quit();
    });
    events.start(1);
    return app.exec();
}
