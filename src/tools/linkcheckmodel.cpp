/*
 * Holds the link check's table in three lists that run in step by row: the targets, their results
 * and whether a result is known. setTargets() starts a new table, setResult() fills in rows as
 * answers arrive, and the view and the CSV text both read their cells through cell(). The row
 * number is the index the checker reports, so the order of targets must not change during a run.
 */
#include "tools/linkcheckmodel.h"

#include "portfolio/exportcell.h"

#include <QCoreApplication>

namespace {
// In the order of the Column enum, which indexes this array; a new column needs an entry in both.
const char *const Headers[] = {"Group", "Caption", "Address", "Result", "Detail"};
} // namespace

LinkCheckModel::LinkCheckModel(QObject *parent)
    : QAbstractTableModel(parent) {}

void LinkCheckModel::setTargets(const QList<LinkTarget> &targets) {
    beginResetModel();
    targets_ = targets;
    // Fresh lists of the same length, so results of the previous targets cannot show beside the
    // new ones.
    results_ = QList<LinkResult>(targets.size());
    known_ = QList<bool>(targets.size(), false);
    endResetModel();
}

void LinkCheckModel::setResult(int row, const LinkResult &result) {
    // Ignores an index outside the present table, as can come when the targets were replaced by a
    // shorter list.
    if (row < 0 || row >= targets_.size())
        return;
    results_[row] = result;
    known_[row] = true;
    emit dataChanged(index(row, Result), index(row, Detail));
}

QStringList LinkCheckModel::addressesToCheck() const {
    QStringList addresses;
    for (const LinkTarget &target : targets_)
        addresses << (target.notChecked.isEmpty() ? target.address : QString());
    return addresses;
}

LinkResult LinkCheckModel::notCheckedResult(const LinkTarget &target) {
    return {LinkVerdict::NotChecked, target.notChecked};
}

int LinkCheckModel::checkedCount() const {
    return int(known_.count(true));
}

int LinkCheckModel::count(LinkVerdict verdict) const {
    int n = 0;
    // known_ has to be asked too, because a row still waiting holds a default result, whose
    // verdict is NotChecked and would be counted as one.
    for (int row = 0; row < targets_.size(); ++row)
        if (known_[row] && results_[row].verdict == verdict)
            ++n;
    return n;
}

QString LinkCheckModel::cell(int row, int column) const {
    const LinkTarget &target = targets_[row];
    switch (column) {
    case Group:
        return target.group;
    case Caption:
        return target.caption;
    case Address:
        return target.address;
    case Result:
        // A waiting row shows an empty cell, which tells it from one whose result is "not
        // checked".
        return known_[row] ? LinkResult::text(results_[row].verdict) : QString();
    case Detail:
        return results_[row].detail;
    default:
        return QString();
    }
}

QString LinkCheckModel::csv() const {
    QStringList header;
    // The report keeps the English names, while headerData() translates them for the view.
    for (const char *name : Headers)
        header << QString::fromLatin1(name);
    QString text = header.join(',') + "\r\n";
    for (int row = 0; row < targets_.size(); ++row) {
        QStringList cells;
        // guarded() gets the bare cell text and quoted() wraps what it returns; the other way
        // round, guarded() would see the added quoting.
        for (int column = 0; column < ColumnCount; ++column)
            cells << ExportCell::quoted(ExportCell::guarded(cell(row, column)));
        text += cells.join(',') + "\r\n";
    }
    return text;
}

int LinkCheckModel::rowCount(const QModelIndex &parent) const {
    // A table has no child rows, so a valid parent must give 0.
    return parent.isValid() ? 0 : int(targets_.size());
}

int LinkCheckModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LinkCheckModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= targets_.size())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return cell(index.row(), index.column());
    // A screen reader reads a cell by itself, so its column's name is put in front, as in
    // "Address: " and the address.
    if (role == Qt::AccessibleTextRole)
        return QCoreApplication::translate("LinkCheckModel", Headers[index.column()]) + ": " +
               cell(index.row(), index.column());
    return QVariant();
}

QVariant LinkCheckModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers go to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QCoreApplication::translate("LinkCheckModel", Headers[section]);
}
