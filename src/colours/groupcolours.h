#pragma once

#include "colours/colorvalue.h"

#include <QHash>
#include <QString>

class SettingsStore;

/// The colour groups' colours as drawn, from the settings: each group's two colours are read
/// once, however many of the two hundred labels take them.
class GroupColours {
public:
    explicit GroupColours(const SettingsStore &store);

    /// The drawn colours of group `code`.
    DrawnColours of(const QString &code);

private:
    const SettingsStore &store_;
    QHash<QString, DrawnColours> read_;
};
