#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

class QWidget;

/// Active Edges: the side panels fold away so the web area gets the whole window, and the
/// mouse at the left or right edge of the window brings one panel back until `timAE` fires.
/// The switch and its mode ("Auto" or "Click") are the settings "ActiveEdge" and "AEMode"; the
/// countdown starts again whenever the switch is turned on.
class ActiveEdges : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 6000;
    static constexpr int RightEdgeTwips = 300;
    static constexpr int LeftEdgeTwips = 90;

    /// `rightPanel` is fraRight; `leftPanel` is fraLeft, lblListNum(0), List1, lblPort,
    /// txtStock and Label1.
    ActiveEdges(const QList<QWidget *> &rightPanel, const QList<QWidget *> &leftPanel,
                QObject *parent = nullptr);

    /// Active Edges is on ("ActiveEdge").
    static bool isOn();
    /// "Auto" follows the mouse at an edge, "Click" only with the left button held ("AEMode").
    static QString mode();

    /// Follows the mouse over the bare surface of `window` (turns its mouse tracking on).
    void watchSurface(QWidget *window);

    void fold();
    void showAll();
    /// A page is about to load: the panels fold, when Active Edges is on and no Multi Link
    /// holds them.
    void foldForPage();
    /// The fold at start-up, when Active Edges is on.
    void foldAtStartup();
    /// A mouse press on the tab row: fold and stop the edge timer, when Active Edges is on.
    void foldAndStopTimer();
    /// Starts the countdown again, so a panel in use stays open.
    void restartEdgeTimer();
    void stopEdgeTimer() { timAE.stop(); }
    /// While a Multi Link is being collected the panels and the timer stay as they are.
    void setHeld(bool held) { held_ = held; }
    QTimer *edgeTimer() { return &timAE; }

    /// The mouse at `xTwips` from the left of a window `windowWidthTwips` wide.
    void Form_MouseMove(int xTwips, int windowWidthTwips, Qt::MouseButtons buttons);
    void timAE_Timer();

signals:
    /// Panels were shown or hidden: the window should be laid out again.
    void relayoutRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void setShown(const QList<QWidget *> &widgets, bool shown);

    QList<QWidget *> right_;
    QList<QWidget *> left_;
    QTimer timAE;
    QWidget *surface_ = nullptr;
    bool held_ = false;
};
