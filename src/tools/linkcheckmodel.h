#pragma once

#include "tools/linkresult.h"
#include "tools/linktarget.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

/// The rows of a link check: each address with its group and caption, and its result once it
/// is known (Not checked, without a detail, until then). The table of the Link Check window,
/// the report it saves and the command line's output all read it.
class LinkCheckModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Group, Caption, Address, Result, Detail, ColumnCount };

    explicit LinkCheckModel(QObject *parent = nullptr);

    void setTargets(const QList<LinkTarget> &targets);
    const QList<LinkTarget> &targets() const { return targets_; }
    const LinkTarget &target(int row) const { return targets_[row]; }
    LinkResult result(int row) const { return results_.value(row); }
    bool hasResult(int row) const { return known_.value(row); }
    void setResult(int row, const LinkResult &result);

    /// What the checker is handed: a target not to check goes as an empty address.
    QStringList addressesToCheck() const;
    /// The result of a target that is not checked, by its reason.
    static LinkResult notCheckedResult(const LinkTarget &target);
    /// How many rows have a result, and how many of them have `verdict`.
    int checkedCount() const;
    int count(LinkVerdict verdict) const;

    /// The table as comma-separated text, a header line first, lines ended by CR LF.
    QString csv() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString cell(int row, int column) const;

    QList<LinkTarget> targets_;
    QList<LinkResult> results_;
    QList<bool> known_;
};
