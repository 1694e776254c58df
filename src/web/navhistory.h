#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

/// The addresses typed into Smart Navigate, most recent first, under "NAV1".."NAV40". The same
/// address may stand more than once; saving after a full list also writes "NAV41", which is
/// never read back.
class NavHistory {
public:
    static constexpr int Size = 40;

    /// The non-empty remembered addresses in order.
    static QStringList load(const SettingsStore &store);
    /// Puts `typed` at the head and moves the `earlier` entries down one place.
    static void save(SettingsStore &store, const QString &typed, const QStringList &earlier);
    /// The trimmed text, a bare site name ("msn") turned into "www.msn.com".
    static QString expandSiteName(const QString &text);
};
