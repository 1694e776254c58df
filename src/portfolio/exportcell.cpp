#include "portfolio/exportcell.h"

namespace ExportCell {

namespace {
const QChar Guard = QLatin1Char('\'');

bool needsGuard(const QString &value) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r'");
    return !value.isEmpty() && formulaStarts.contains(value.front());
}
} // namespace

QString guarded(const QString &value) {
    return needsGuard(value) ? Guard + value : value;
}

QString unguarded(const QString &cell) {
    return cell.startsWith(Guard) ? cell.mid(1) : cell;
}

QString quoted(const QString &value) {
    const bool plain = !value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
                       !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')) &&
                       value.trimmed() == value;
    if (plain)
        return value;
    QString inner = value;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace ExportCell
