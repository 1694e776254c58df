#pragma once

#include <QByteArray>

namespace TestSupport {
/// A page that opens `count` blank windows as it loads, each given a script that calls
/// /beacon as often as it may, and then leaves for /after.html.
inline QByteArray popupStorm(int count) {
    return "<html><body><p>Storm</p><script>var beacon = location.origin + '/beacon';"
           "for (var i = 0; i < " +
           QByteArray::number(count) +
           "; ++i) {"
           "  var w = window.open('');"
           "  if (w) w.document.write('<script>setInterval(function () { new Image().src = \"' +"
           "      beacon + '?\" + Math.random(); }, 20)<\\/script>');"
           "}"
           "location.href = '/after.html';</script></body></html>";
}
} // namespace TestSupport
