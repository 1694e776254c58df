#pragma once

#include "portfolio/stocklistview.h"

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QVector>

class ClickLabel;
class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class StockColumnWidget;
class StockListMenu;
class StockRowDelegate;

/// The ten portfolios on the stock column: the selectors and the name label, the entry box, the
/// stock list with its hover and popup, ticker notes and the commands that move, copy, remove
/// and clear tickers. Every change to the list is stored the moment it is made.
class PortfolioController : public QObject {
    Q_OBJECT
public:
    /// Runs the portfolios on the controls of `column`, which builds them.
    explicit PortfolioController(StockColumnWidget &column, QObject *parent = nullptr);

    /// Start-up: the name label, the portfolio names, the list font and the current portfolio,
    /// as stored.
    void restore();
    /// Closing: stores which portfolio is current.
    void storeCurrentPortfolio() const;
    /// The first start's tickers, in the list and as portfolio #1's stored list.
    void addFirstStartTickers();

    /// The fewest list rows the window's layout keeps ("MinPortSize", 4 when out of range).
    static int minPortSize();

    /// `CurrentPortfolio`: the portfolio shown in the stock list, 1..10.
    int currentPortfolio() const { return CurrentPortfolio; }
    /// Takes `portfolio` as the current one without loading it; a selector click loads.
    void setCurrentPortfolio(int portfolio) { CurrentPortfolio = portfolio; }
    /// The name of the ticker link used last, for the hover's status text.
    void setLastTickerLinkName(const QString &name) { lastTickerLinkName_ = name; }
    /// `ListRowHeight`: twips per stock-list row, for the font in use.
    int listRowHeight() const { return ListRowHeight; }
    /// `PortLabels`: whether the portfolio name label is shown.
    bool portLabels() const { return PortLabels; }

    /// The selected row of the stock list, or -1.
    int selectedRow() const;
    /// The stock list's rows in list order.
    QStringList rows() const;

    /// Switches to portfolio `index` + 1, storing the list being left.
    void lblListNum_Click(int index);
    /// Gives the selectors their group colours, the current portfolio's swapped to stand out.
    void showSelectorColours();
    /// A double-click on the name label or a selector (after its click): the last portfolio
    /// view again, for the list as it is now.
    void lblPort_DblClick();
    /// The portfolio names as captions of the move and copy submenus.
    void SetPorts();
    /// Start-up: shows or hides the name label and checks "View Portfolio Labels" to match.
    void setPortLabels(bool shown);
    /// Start-up: the list font, its row height and the "Font Bold" check, without a relayout.
    /// A size outside 6..12 gives the default size.
    void applyListFont(double pointSize, bool bold);
    /// The row height from the list font, then the window's relayout.
    void CalcListSize();

    /// Adds each of `tickers` as the entry box would, dated notes included, with one write of
    /// the notes file and one store of the list; the selected row stays selected.
    void addTickers(const QStringList &tickers);
    /// Stores the list under the current portfolio.
    void storeList();

    /// The stock list's popup, prepared for the list and its selected row as they are now.
    QMenu *prepareStockListMenu();
    void popupStockListMenu(const QPoint &globalPosition);
    QMenu *portOptionsMenu() const { return mnuPortOptions_; }
    void popupPortOptions(const QPoint &globalPosition);
    StockListMenu *stockListMenu() const { return listMenu_; }

    // Handlers, by the controls and items they serve.
    void txtStock_Enter();
    void List1_DblClick();
    void List1_MouseMove(int y);
    void Label1_Click();
    void Label1_DblClick();
    void mnuRenamePortfolio_Click();
    void mnuPortLabels_Click();
    void mnuFontSize_Click();
    void mnuFontBold_Click(bool bold);
    void mnuTickNotes_Click();
    void mnuCopyPort_Click(int portfolio);
    void mnuMovePort_Click(int portfolio);
    void mnuMoveAllPort_Click(int portfolio);
    void mnuCopyAllPort_Click(int portfolio);
    void mnuCopyIt_Click();
    void mnuCopyAll_Click();

signals:
    /// The list asks the link-click operation to open the last ticker link for its selected row.
    void lastTickerLinkRequested();
    /// A text for the status line: a control's hint or the hovered ticker's status.
    void hintRequested(const QString &text);
    /// The list's row height or the name label changed: the window should be laid out again.
    void relayoutRequested();
    /// The mouse moved over the list while Active Edges is on: the panel stays open a while.
    void userActive();
    /// The last portfolio view should be repeated for the stock list's `rows`.
    void portViewRepeatRequested(const QStringList &rows);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectSelectors();
    void connectEntryAndList();
    void connectStockListMenu();
    void createPortOptions();
    void upperCaseEntry();
    bool listKeyPressed(int key);
    void applyRowHeight();

    /// The column's controls, kept here: their last events come while the column is destroyed.
    struct Controls {
        QLineEdit *txtStock;
        QListWidget *List1;
        ClickLabel *lblPort;
        QVector<ClickLabel *> lblListNum;
        ClickLabel *Label1;
    };

    /// The row under the pointer and its note, so moves within it look nothing up.
    struct HoveredRow {
        int row = -1;
        QString ticker;
        QString note;
        QString described; // the status its row was last given
    };

    Controls c_;
    int CurrentPortfolio = 1;
    /// The row each portfolio had selected when it was left, indexed 1..10.
    QVector<int> SavedListIndex = QVector<int>(11, -1);
    int ListRowHeight = 210;
    bool PortLabels = true;
    HoveredRow hovered_;
    QString lastTickerLinkName_;
    StockListView list_;
    QWidget *listViewport_ = nullptr;
    StockListMenu *listMenu_;
    StockRowDelegate *rowDelegate_;
    QMenu *mnuPortOptions_ = nullptr;
    QAction *mnuPortLabels_ = nullptr;
};
