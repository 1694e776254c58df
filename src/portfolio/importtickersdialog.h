#pragma once

#include "portfolio/tickerfile.h"
#include "portfolio/tickerimportplan.h"

#include <QDialog>
#include <optional>

class QLabel;
class QListWidget;
class QRadioButton;

/// "Import Tickers": what a ticker file would change, shown before anything does. Three lists:
/// the tickers to add, those the portfolio already holds, and the rows not used with their
/// line and reason. A file this program exported may go into the current portfolio or into the
/// portfolios it names. OK answers Accepted; the opener applies `plan()`.
class ImportTickersDialog : public QDialog {
    Q_OBJECT
public:
    ImportTickersDialog(const TickerFile &file, int current, QWidget *parent = nullptr);

    /// The plan the dialog shows now.
    const TickerImportPlan &plan() const { return *plan_; }

private:
    void showPlan();
    QListWidget *addList(const QString &name, const QString &accessibleName, QLabel **heading);
    static void fill(QListWidget *list, const QStringList &lines);

    const TickerFile &file_;
    int current_;
    std::optional<TickerImportPlan> plan_;
    QRadioButton *optCurrent_ = nullptr;
    QRadioButton *optNamed_ = nullptr;
    QLabel *lblAdd_ = nullptr;
    QLabel *lblAlready_ = nullptr;
    QLabel *lblRefused_ = nullptr;
    QListWidget *lstAdd_ = nullptr;
    QListWidget *lstAlready_ = nullptr;
    QListWidget *lstRefused_ = nullptr;
};
