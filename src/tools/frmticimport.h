#pragma once

#include <QDialog>
#include <QPointer>
#include <QVector>

class Browser;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

/// Ticker Scan: the user pastes one ticker link of the page in front and marks the ticker in it;
/// Scan lists the tickers of every link of the page and its frames built the same way, and Send
/// hands them to the current portfolio. The page itself is never changed.
class frmTicImport : public QDialog {
    Q_OBJECT
public:
    /// Scans the links of `page` for portfolio number `portfolio`.
    frmTicImport(Browser *page, int portfolio, QWidget *parent = nullptr);

    QLabel *Label3;
    /// The usage text.
    QLabel *Label2;
    /// 0 "Sample Link (Highlight Ticker)", 1 "Tickers".
    QVector<QLabel *> Label1;
    /// The sample link; its selection marks the ticker.
    QLineEdit *txtFind;
    /// The tickers found.
    QListWidget *List1;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;

    void Command1_Click();
    void Command2_Click();

signals:
    /// Send: the tickers found, in list order, for the stock list to add those it lacks.
    void tickersSent(const QStringList &tickers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The sample's selection as the user left it: the box drops it when it loses the focus.
    QPair<int, int> sampleSelection() const;

    QPointer<Browser> page_;
    QPair<int, int> leftSelection_{-1, 0};
};
