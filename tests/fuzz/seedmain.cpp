#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// A fuzz target built without libFuzzer: runs each file named on the command line, or each file
// of a folder named there, once through the target. A seed that breaks a property aborts.
int main(int argc, char **argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    QStringList inputs;
    for (const QString &argument : QCoreApplication::arguments().mid(1)) {
        const QFileInfo info(argument);
        if (!info.isDir()) {
            inputs << argument;
            continue;
        }
        const QDir folder(argument);
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
            inputs << folder.filePath(name);
    }
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "No seed inputs given\n");
        return 1;
    }
    for (const QString &path : inputs) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        std::printf("%s\n", qPrintable(QFileInfo(path).fileName()));
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                               size_t(bytes.size()));
    }
    std::printf("%lld seed input(s) passed\n", static_cast<long long>(inputs.size()));
    return 0;
}
