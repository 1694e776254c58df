#pragma once

#include "tools/setuprequests.h"

#include <QDialog>
#include <QMap>
#include <QVector>

class ActiveEdges;
class ClickLabel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// Browser Setup, the program's options: Active Edges and its mode, the stock list's fewest
/// rows, Stock Date Stamp, the colours, help, wiping the ticker notes, and the export and import
/// of all settings. What it asks of its opener is left in requests() when it closes; however it
/// closes, the rows, the mode and the date stamp are stored (the stamp not after an import,
/// whose own value then holds). Its controls carry their designed names as objectNames.
class frmUser : public QDialog {
    Q_OBJECT
public:
    /// `linksLocked`: a Multi Link is being collected, so the colours, the notes and the
    /// settings transfer are not offered.
    frmUser(ActiveEdges &edges, bool linksLocked, QWidget *parent = nullptr);

    SetupRequests requests() const { return requests_; }

    void done(int result) override;

signals:
    void checkLinksRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void layOut();
    void load(bool linksLocked);
    void chkActive_Click();
    void txtMinPort_LostFocus();
    void cmdOK_Click(int index);
    /// The fields that closing stores, as stored: the date stamp, the rows and the mode.
    void showFields();
    /// Stores the rows, the mode and (unless settings were imported) the date stamp.
    void storeFields();
    void clearStockNotes();
    void exportSettings();
    void importSettings();
    /// Sets `request` and closes.
    void closeAsking(bool &request);

    QCheckBox *chkActive;
    /// 0 "Auto", 1 "Click".
    QVector<QRadioButton *> optAEMode;
    QLineEdit *txtMinPort;
    QLabel *Label1;
    QCheckBox *chkTDS;
    /// Every start reopens the last run's pages; stored as it is clicked.
    QCheckBox *chkRestore;
    /// 0 "&OK", 1 "Change &Colors", 2 "&Help", 4 "&Clear Stock Notes", 5 "&Export Settings",
    /// 6 "&Import Settings".
    QMap<int, QPushButton *> cmdOK;
    /// "Check &Links...": asks the opener for a link check by `checkLinksRequested`.
    QPushButton *cmdCheckLinks;
    /// "&About...": the program's versions and paths.
    QPushButton *cmdAbout;
    ClickLabel *Label5;
    ClickLabel *Label6;
    QLabel *Label2;

    ActiveEdges &edges;
    SetupRequests requests_;
    bool imported_ = false;
};
