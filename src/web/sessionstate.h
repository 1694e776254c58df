#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QVector>
#include <optional>

/// One browser of the main window as the session keeps it: the address it shows and whether it
/// is in front (for a tab: whether it is the current one, the broker browser over it or not).
struct PageSession {
    QString address;
    bool front = false;

    bool operator==(const PageSession &other) const {
        return address == other.address && front == other.front;
    }
};

/// One open Watch Wizard: its page, its caption, its refresh interval in seconds and its place
/// and outer size in twips.
struct WizardSession {
    QString address;
    QString caption;
    int seconds = 0;
    QRect place;

    bool operator==(const WizardSession &other) const {
        return address == other.address && caption == other.caption &&
               seconds == other.seconds && place == other.place;
    }
};

/// What was open in a run: the five tabs' pages, the broker browser's and the Watch Wizards,
/// and whether the run ended cleanly. Its file form is a JSON object.
struct SessionState {
    static constexpr int TabCount = 5;

    QVector<PageSession> tabs = QVector<PageSession>(TabCount);
    PageSession broker;
    QList<WizardSession> wizards;
    bool ended = false;

    bool operator==(const SessionState &other) const {
        return tabs == other.tabs && broker == other.broker && wizards == other.wizards &&
               ended == other.ended;
    }

    QByteArray toJson() const;
    /// The state a file's text holds; none, with the reason in `reason`, when the text is not
    /// a session: no JSON object, a member of the wrong type, not five tabs, a negative
    /// interval or an empty place.
    static std::optional<SessionState> fromJson(const QByteArray &json, QString *reason = nullptr);
};
