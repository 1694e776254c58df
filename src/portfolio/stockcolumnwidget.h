#pragma once

#include <QVector>
#include <QWidget>

class ClickLabel;
class PortfolioController;
class QLineEdit;
class QListWidget;

/// The stock column of the main window: the remove label `Label1`, the entry box `txtStock`,
/// the stock list `List1`, the portfolio name `lblPort` and the ten selectors `lblListNum`, with
/// the portfolios running on them. The column lies at the window's top left corner, so its
/// controls stand at the window's coordinates; the window's layout says where the list, the
/// name label and the selectors go.
class StockColumnWidget : public QWidget {
    Q_OBJECT
public:
    explicit StockColumnWidget(QWidget *parent = nullptr);

    ClickLabel *Label1() const { return Label1_; }
    QLineEdit *txtStock() const { return txtStock_; }
    QListWidget *List1() const { return List1_; }
    ClickLabel *lblPort() const { return lblPort_; }
    /// Captions "1".."9" and "0"; element i selects portfolio i + 1.
    const QVector<ClickLabel *> &lblListNum() const { return lblListNum_; }
    PortfolioController *portfolios() const { return portfolios_; }

    /// The selectors, the list, the entry box and the remove label are disabled as designed
    /// until start-up enables them.
    void enableControls();

    /// Places the list at `list1`, the name label at `lblPortTop` (below 0: it keeps its place)
    /// and the selectors at `selectorsTop`, all in twips of the window.
    void arrange(const QRect &list1, int lblPortTop, int selectorsTop);

private:
    void setControlsEnabled(bool enabled);

    ClickLabel *Label1_;
    QLineEdit *txtStock_;
    QListWidget *List1_;
    ClickLabel *lblPort_;
    QVector<ClickLabel *> lblListNum_;
    PortfolioController *portfolios_;
};
