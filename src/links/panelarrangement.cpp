/*
 * Turns a JSON table into checked label places for each panel and hands out the bundled one.
 * ParsePanelArrangement() stops at the first bad value and returns nothing but the reason, so no
 * partial layout gets out. The bundled table is parsed on the first call of PanelLabels() or
 * PanelArrangementError(), whichever comes first, and both read that one kept result.
 */
#include "links/panelarrangement.h"

#include "base/jsonresource.h"
#include "links/linkcatalogue.h"

#include <QJsonArray>
#include <QSet>

namespace {
// Ties a panel to its key under "panels". The parser walks this array, so a panel without a row
// here is neither read nor missed.
struct PanelName {
    Panel panel;
    const char *name;
};
constexpr PanelName panelNames[] = {
    {Panel::Left, "fraLeft"},
    {Panel::Right, "fraRight"},
    {Panel::Top, "fraTop"},
    {Panel::Window, "window"},
};

bool readInt(const QJsonValue &value, int *out) {
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // A JSON number arrives as a double: 12.0 passes, while 12.5 is refused because its whole part
    // is 12. The target is written only on success.
    if (number != int(number))
        return false;
    *out = int(number);
    return true;
}

// A label is its bare index, or an object with the index and the measures it fixes.
bool readLabel(const QJsonValue &value, LabelPlace *place) {
    if (!value.isObject())
        return readInt(value, &place->index);
    const QJsonObject object = value.toObject();
    if (!readInt(object.value("index"), &place->index))
        return false;
    // An absent key keeps what the place already holds: the table's default height, and -1 for
    // left and width. A key that is present but holds no whole number fails the label.
    for (const auto &[key, field] :
         {std::pair{"height", &place->height}, std::pair{"left", &place->left},
          std::pair{"width", &place->width}}) {
        if (object.contains(key) && !readInt(object.value(key), field))
            return false;
    }
    return true;
}

struct LoadedArrangement {
    PanelArrangement panels;
    QString error;
};

const LoadedArrangement &bundled() {
    // Initialised once, by the first call, and kept until the program ends, so references into it
    // stay valid.
    static const LoadedArrangement loaded = [] {
        LoadedArrangement result;
        const QJsonObject table = loadJsonResource(":/links/panels.json", &result.error);
        // When loading fails the parser is not run, so the loader's own reason is the one kept.
        if (result.error.isEmpty()) {
            result.panels = ParsePanelArrangement(table, &result.error);
            if (!result.error.isEmpty())
                qWarning("Bundled table :/links/panels.json: %s", qPrintable(result.error));
        }
        return result;
    }();
    return loaded;
}
} // namespace

PanelArrangement ParsePanelArrangement(const QJsonObject &table, QString *error) {
    // Every failure leaves through here with a fresh, empty arrangement; what was read so far is
    // dropped.
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return PanelArrangement();
    };

    int defaultHeight = 0;
    if (!readInt(table.value("labelHeight"), &defaultHeight))
        return fail(QStringLiteral("labelHeight is not a whole number"));
    // A missing "panels" becomes an empty object, which is then reported as "panel fraLeft is
    // missing".
    const QJsonObject panels = table.value("panels").toObject();

    PanelArrangement arrangement;
    // Shared by all panels, so a link placed once on the left and once at the top is caught as
    // well.
    QSet<int> placed;
    for (const PanelName &panel : panelNames) {
        const QJsonValue rowsValue = panels.value(panel.name);
        if (!rowsValue.isArray())
            return fail(QStringLiteral("panel %1 is missing").arg(panel.name));
        const QJsonArray rows = rowsValue.toArray();
        // The list is created even for an empty array: a panel with no rows is valid, a panel with
        // no array is not.
        QList<LabelPlace> &labels = arrangement[panel.panel];
        for (int row = 0; row < rows.size(); ++row) {
            // A row that is no object becomes an empty one and is refused at its "top".
            const QJsonObject rowObject = rows.at(row).toObject();
            const QString where = QStringLiteral("%1 row %2").arg(panel.name).arg(row);
            int top = 0;
            if (!readInt(rowObject.value("top"), &top))
                return fail(where + QStringLiteral(": top is not a whole number"));
            const QJsonArray rowLabels = rowObject.value("labels").toArray();
            if (rowLabels.isEmpty())
                return fail(where + QStringLiteral(": no labels"));
            for (int order = 0; order < rowLabels.size(); ++order) {
                LabelPlace place;
                place.row = row;
                place.top = top;
                place.order = order;
                // Set before the label is read, so that a height of its own replaces it.
                place.height = defaultHeight;
                if (!readLabel(rowLabels.at(order), &place))
                    return fail(where + QStringLiteral(": label %1 is malformed").arg(order));
                if (place.index < 0 || place.index > LinkCatalogue::HighestIndex)
                    return fail(where + QStringLiteral(": no link %1").arg(place.index));
                if (placed.contains(place.index))
                    return fail(where + QStringLiteral(": link %1 placed twice").arg(place.index));
                placed.insert(place.index);
                labels.append(place);
            }
        }
    }
    // An empty string is the sign of success that bundled() tests for, so a reason left from an
    // earlier call must go.
    if (error)
        error->clear();
    return arrangement;
}

const QList<LabelPlace> &PanelLabels(Panel panel) {
    // Static because a reference to it is returned.
    static const QList<LabelPlace> none;
    const auto found = bundled().panels.constFind(panel);
    return found == bundled().panels.constEnd() ? none : *found;
}

QString PanelArrangementError() {
    return bundled().error;
}
