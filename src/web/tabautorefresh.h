#pragma once

#include <QObject>
#include <QTimer>
#include <QVector>

/// The five-minute auto refresh of the web tabs: a per-tab flag stored under "AutoRefresh" + i
/// and the minute timer `Timer3` with its tick counter. Every fifth tick refreshes the flagged
/// tabs; the timer stops only on such a tick, when no flag is left.
class TabAutoRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 60000;
    static constexpr int TicksPerRefresh = 5;

    explicit TabAutoRefresh(int tabCount, QObject *parent = nullptr);

    /// Reads the stored flags and enables the timer when one is set.
    void load();
    bool isOn(int tab) const { return flags_.value(tab); }
    /// Stores the flag; switching on enables the timer (a running one keeps its count).
    void setOn(int tab, bool on);

    int counter() const { return counter_; }
    QTimer *timer() { return &Timer3; }

    void Timer3_Timer();

signals:
    /// The fifth tick: tab `tab` has auto refresh and its browser should reload.
    void refreshDue(int tab);

private:
    void enableTimer();

    QTimer Timer3;
    QVector<bool> flags_;
    int counter_ = 0;
};
