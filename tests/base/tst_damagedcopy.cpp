#include "testmain.h"

#include "base/apppaths.h"
#include "base/damagedcopy.h"

#include <QDir>
#include <QFile>

namespace {
const QDateTime When(QDate(2024, 3, 5), QTime(9, 7, 2));

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestDamagedCopy : public QObject {
    Q_OBJECT

private slots:
    void init() { TestSupport::freshHome(); }

    void copiesOfOneSecondKeepEachOther() {
        const QString path = AppPaths::programFile("remind.txt");
        const QStringList versions{"first", "second", "third"};
        QStringList copies;
        for (const QString &version : versions) {
            writeFile(path, version.toUtf8());
            copies << KeepDamagedCopy(path, When);
        }
        const QString stem = path + ".damaged-20240305-090702";
        QCOMPARE(copies, (QStringList{stem, stem + "-2", stem + "-3"}));
        for (int n = 0; n < versions.size(); ++n)
            QCOMPARE(fileBytes(copies.at(n)), versions.at(n).toUtf8());
        QCOMPARE(fileBytes(path), QByteArray("third"));
    }

    void missingFileHasNoCopy() {
        const QString path = AppPaths::programFile("Tallyglass.ini");
        QCOMPARE(KeepDamagedCopy(path, When), QString());
        QCOMPARE(QDir(AppPaths::programFolder()).entryList(QDir::Files), QStringList());
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestDamagedCopy)
#include "tst_damagedcopy.moc"
