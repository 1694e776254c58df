#include "app/linkcheckrunner.h"

#include "app/linkchecklist.h"
#include "base/recordfile.h"
#include "tools/linkchecker.h"
#include "tools/linkcheckmodel.h"
#include "tools/linkcheckrecord.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {
const QString CheckOption = QStringLiteral("check-links");
const QString TickerOption = QStringLiteral("ticker");
const QString CsvOption = QStringLiteral("csv");

QString tr(const char *text) {
    return QCoreApplication::translate("LinkCheckRunner", text);
}
} // namespace

void LinkCheckRunner::addOptions(QCommandLineParser &parser) {
    parser.addOptions({
        {CheckOption, tr("Checks which addresses of the links, menus and brokers still answer.")},
        {TickerOption, tr("The ticker --check-links puts into the addresses (MSFT unless given)."),
         tr("ticker")},
        {CsvOption, tr("Writes the results of --check-links to <file> as CSV."), tr("file")},
    });
}

bool LinkCheckRunner::wanted(const QCommandLineParser &parser) {
    return parser.isSet(CheckOption);
}

QString LinkCheckRunner::fault(const QCommandLineParser &parser) {
    const bool checking = parser.isSet(CheckOption);
    if (!checking && (parser.isSet(TickerOption) || parser.isSet(CsvOption)))
        return tr("--ticker and --csv go with --check-links.");
    if (parser.isSet(TickerOption) &&
        (parser.value(TickerOption).trimmed().isEmpty() ||
         parser.value(TickerOption).trimmed().contains(' ')))
        return tr("--ticker needs a ticker without blanks.");
    if (parser.isSet(CsvOption) && parser.value(CsvOption).isEmpty())
        return tr("--csv needs a file.");
    return QString();
}

int LinkCheckRunner::run(const QCommandLineParser &parser, QTextStream &out, QTextStream &err) {
    LinkCheckModel model;
    model.setTargets(
        LinkCheckList::build(parser.value(TickerOption), QDate::currentDate()));
    LinkChecker checker;
    QEventLoop loop;
    QObject::connect(&checker, &LinkChecker::checked, &loop,
                     [&](int row, const LinkResult &result) {
                         const LinkTarget &target = model.target(row);
                         model.setResult(row, target.notChecked.isEmpty()
                                                  ? result
                                                  : LinkCheckModel::notCheckedResult(target));
                         if (!model.result(row).failed())
                             return;
                         out << LinkResult::text(result.verdict) << '\t' << result.detail << '\t'
                             << target.group << " / " << target.caption << '\t'
                             << target.address << '\n';
                         out.flush();
                     });
    QObject::connect(&checker, &LinkChecker::finished, &loop, &QEventLoop::quit);
    checker.check(model.addressesToCheck());
    loop.exec();

    int failed = 0;
    QStringList counts;
    for (LinkVerdict verdict : {LinkVerdict::Works, LinkVerdict::Moved, LinkVerdict::Gone,
                                LinkVerdict::NoAnswer, LinkVerdict::Refused,
                                LinkVerdict::NotChecked}) {
        const int n = model.count(verdict);
        counts << LinkResult::text(verdict) + ' ' + QString::number(n);
        if (LinkResult{verdict, QString()}.failed())
            failed += n;
    }
    out << tr("%1 addresses checked: %2.").arg(model.rowCount()).arg(counts.join(", ")) << '\n';

    int status = failed > 0 ? SomeFailed : 0;
    QString problem;
    if (!LinkCheckRecord::of(model, QDate::currentDate()).write(&problem)) {
        err << tr("Cannot keep the results: %1.").arg(problem) << '\n';
        status = SomeFailed;
    }
    if (parser.isSet(CsvOption) && !ReplaceWholeFile(parser.value(CsvOption), model.csv().toUtf8(), &problem)) {
        err << tr("Cannot write %1: %2.").arg(parser.value(CsvOption), problem) << '\n';
        status = SomeFailed;
    }
    return status;
}
