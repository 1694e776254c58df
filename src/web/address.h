#pragma once

#include <QString>
#include <QUrl>

/// Addresses as the program builds them mostly carry no scheme: "finance.yahoo.com/q?s=msft".
/// Text without "://" is an http address, an absolute path is a local file (a generated page),
/// and a few schemes that never have "//" (mailto:, about:, javascript:, data:) stand as they are.
QUrl AddressToUrl(const QString &address);

/// True for the schemes a web tab shows itself; others (mailto: and the like) go to the desktop.
bool IsWebScheme(const QUrl &url);

/// An address found on a page that came from outside, as a browser would follow it from that
/// page: blanks around it dropped and resolved against `page`. Only an http or https address
/// with a host is followed; any other (`javascript:`, `data:`, `file:`, a scheme of some
/// desktop program) gives an empty URL.
QUrl FollowableUrl(const QString &href, const QUrl &page);
