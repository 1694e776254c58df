#pragma once

#include "tools/linktarget.h"

#include <QDialog>
#include <QList>

class LinkChecker;
class LinkCheckModel;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

/// Link Check: checks every address it is given at once, shows each result as it comes in a
/// table that can be sorted and filtered by result, keeps the results for the links' tips,
/// saves them as a report, and repoints a link that moved or is gone by writing its override
/// into sites.json.
class frmLinkCheck : public QDialog {
    Q_OBJECT
public:
    /// `ticker`: the one the addresses were built with.
    frmLinkCheck(const QList<LinkTarget> &targets, const QString &ticker,
                 QWidget *parent = nullptr);
    ~frmLinkCheck() override;

    /// The row that the table shows at `viewRow`, in the model's order.
    int modelRow(int viewRow) const;
    void repoint(int row);
    void saveReport();

signals:
    /// The user asked to open the row's address in the current tab.
    void openRequested(const QString &address);

private:
    void createControls();
    void checked(int row);
    void finished();
    void showCounts();
    void filterChanged();
    void selectionChanged();
    void cancel();

    QString ticker_;
    LinkCheckModel *model_;
    QSortFilterProxyModel *filter_;
    LinkChecker *checker_;
    QProgressBar *prgChecked;
    QTableView *tblResults;
    QComboBox *cboResult;
    QLabel *lblCounts;
    QPushButton *cmdRepoint;
    QPushButton *cmdSave;
    QPushButton *cmdCancel;
    QPushButton *cmdClose;
};
