#pragma once

#include <QList>
#include <QString>

/// The thirteen colour groups of the main window with their default colours. Colours are 32-bit
/// values: 0..16777215 is 0x00BBGGRR, a set top bit names a system colour.
namespace ColourGroups {

/// The system window-text colour, 0x80000008, as the signed value the settings store holds.
inline constexpr qint32 SystemWindowText = qint32(0x80000008u);

struct Group {
    QString code;
    QString caption;
    qint32 fore = 0;
    qint32 back = 0;
};

/// Every group in the Color Settings list order.
const QList<Group> &all();

/// The group with that code; an empty group when there is none.
Group byCode(const QString &code);

} // namespace ColourGroups
