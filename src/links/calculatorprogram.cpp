#include "links/calculatorprogram.h"

#include "base/settingsstore.h"

#include <QStandardPaths>

QString CalculatorProgram() {
    const QString chosen = settings().text(Setting::Calculator());
    if (!chosen.isEmpty())
        return chosen;
    for (const char *name :
         {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}
