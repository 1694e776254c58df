#pragma once

#include "web/browser.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <functional>

namespace TestSupport {

/// Focuses the link `id` of the page from script and presses Enter on it, as a user does (a
/// script's click() is not a user's action), until `arrived` says the press took effect.
inline void pressPageLink(Browser &browser, const QString &id,
                          const std::function<bool()> &arrived) {
    browser.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&browser));
    browser.setFocus();
    QSignalSpy status(&browser, &Browser::statusTextChanged);
    browser.page()->runJavaScript(QString("document.getElementById('%1').focus()").arg(id));
    QVERIFY(status.wait(10000));
    // On a loaded machine the renderer can take its focus after the first key has gone by;
    // a key that did arrive ends the presses.
    for (int press = 0; press < 3 && !arrived(); ++press) {
        QTest::keyClick(browser.focusProxy(), Qt::Key_Return);
        if (QTest::qWaitFor(arrived, 4000))
            break;
    }
}

} // namespace TestSupport
