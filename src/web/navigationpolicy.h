#pragma once

#include <QObject>

class Browser;

/// Decides whether a browser's navigation goes ahead, by its return value: set on a browser, it
/// is asked once, synchronously, for every navigation the browser's own address rule lets
/// through. A QObject, so a browser never asks one that is gone.
class NavigationPolicy : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// False cancels the navigation of `browser` to `address`.
    virtual bool allowNavigation(Browser &browser, const QString &address) = 0;
};
