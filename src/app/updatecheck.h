#pragma once

#include <QDate>
#include <QString>
#include <functional>

class SettingsStore;

/// The once-a-day update notice: the program's own site posts "upd.html" holding "LASTUPD:"
/// and an 8-character date, shown in the main window's title.
class UpdateCheck {
public:
    /// Fetches a page's markup; empty text when it cannot be had.
    using Fetch = std::function<QString(const QString &address)>;

    UpdateCheck(SettingsStore &store, QDate today);

    /// Asks the primary server, then the fallback, unless the check already ran today.
    void fetchNotice(const QString &primaryBase, const QString &fallbackBase, const Fetch &fetch);

    /// Stores the posting date and today's date; returns the title suffix (empty for none).
    QString apply();

    bool usedFallbackServer() const { return usedFallback_; }
    bool fetched() const { return fetched_; }

    /// The short-date text form stored under "LastUpd".
    static QString dateText(QDate date);

private:
    SettingsStore &store_;
    QDate today_;
    QString notice_;
    bool usedFallback_ = false;
    bool fetched_ = false;
};
