#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QAction;
class QMenu;
class QWidget;

/// The stock list's popup `mnuRightTick`: the note of the selected ticker, the remove, move and
/// copy commands with their four portfolio submenus, the clipboard copies, the report and scan
/// items and the list font. It only prepares and reports; the controller acts.
class StockListMenu : public QObject {
    Q_OBJECT
public:
    explicit StockListMenu(QWidget *parent);

    QMenu *menu() const { return mnuRightTick_; }

    /// The portfolio names, 1..10, as the captions of the four submenus, shown as written.
    void setPortNames(const QStringList &names);

    /// What the popup offers, for `current` portfolio: the list-wide commands only when the list
    /// has rows, the ticker commands only when a row is selected (`ticker` with `note`).
    void prepare(int current, bool hasRows, bool hasSelection, const QString &ticker,
                 const QString &note);

    /// The note of the selected ticker as the caption of its item, shown as written.
    void setNoteCaption(const QString &note);
    QAction *fontBoldItem() const { return mnuFontBold_; }

signals:
    void noteChosen();
    void deleteChosen();
    void copyToChosen(int portfolio);
    void moveToChosen(int portfolio);
    void moveAllToChosen(int portfolio);
    void copyAllToChosen(int portfolio);
    void copyPortfolioChosen();
    void copyAllPortfoliosChosen();
    void viewReportChosen();
    void printReportChosen();
    /// "Ticker Scan": the window opens the scan and reloads the portfolio after it.
    void tickerScanChosen();
    void importFileChosen();
    void exportPortfolioChosen();
    void exportAllChosen();
    void fontSizeChosen();
    void fontBoldToggled(bool bold);

private:
    /// A submenu of the ten portfolios; choosing item n calls `chosen` with n.
    QMenu *addPortfolioMenu(const QString &menuName, const QString &itemName,
                            const QString &caption, void (StockListMenu::*chosen)(int));
    QAction *addItem(const QString &name, const QString &caption);
    static void offerAllBut(QMenu *menu, int current);

    QMenu *mnuRightTick_;
    QMenu *mnuTickNote_ = nullptr;
    QAction *mnuTickNotes_ = nullptr;
    QAction *mnuDeleteTick_ = nullptr;
    QMenu *mnuCopyTo_ = nullptr;
    QMenu *mnuMoveit_ = nullptr;
    QMenu *mnuMoveAll_ = nullptr;
    QMenu *mnuCopyAllPorts_ = nullptr;
    QAction *mnuCopyIt_ = nullptr;
    QAction *mnuFontBold_ = nullptr;
};
