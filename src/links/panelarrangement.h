#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

/// Where each research-link label stands: the panel that holds it, its row and its place in the
/// row, in twips. The table is bundled data (":/links/panels.json"). Lefts and widths are given
/// only where they are fixed; the widget spreads the other labels of a row by their captions'
/// widths, in `order`.
struct LabelPlace {
    int index = 0;
    /// Row within the panel, from 0 at the top.
    int row = 0;
    int top = 0;
    int height = 0;
    /// Position within the row, from 0 at the left.
    int order = 0;
    int left = -1;
    int width = -1;
};

/// `Window` holds the labels placed on the main window itself rather than in a panel.
enum class Panel { Left, Right, Top, Window };

using PanelArrangement = QMap<Panel, QList<LabelPlace>>;

/// The bundled arrangement of one panel, loaded once; empty when the table is broken.
const QList<LabelPlace> &PanelLabels(Panel panel);

/// Why the bundled table did not load; empty when it did.
QString PanelArrangementError();

/// Reads an arrangement table: every panel present, each label index 0 to 225 and placed once.
/// On failure returns an empty arrangement and says why in `error`.
PanelArrangement ParsePanelArrangement(const QJsonObject &table, QString *error = nullptr);
