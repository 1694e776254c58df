#pragma once

#include <QList>
#include <QString>

/// The thirteen colour groups of the main window with their default colours, in stored form
/// (StoredColour), and which link labels each colours.
namespace ColourGroups {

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

/// The group whose colours a link label wears: a built-in label's tag when it names a group of
/// link labels; "CUST" for a custom slot while it is empty; none (empty text) otherwise, so a
/// label without such a tag and a custom slot in use keep their own colours.
QString linkGroup(const QString &tag, bool customSlot, bool emptySlot);

} // namespace ColourGroups
