#pragma once

#include <QString>
#include <QUrl>

/// Addresses as the program builds them mostly carry no scheme: "finance.yahoo.com/q?s=msft".
/// Text that does not begin with a scheme is an http address ("host:port" is no scheme, and a
/// "://" later in the query is none either); an absolute path is a local file (a generated page);
/// text that begins with a scheme (https:, file:, mailto:, about:) stands as it is.
QUrl AddressToUrl(const QString &address);

/// An address found on a page that came from outside, as a browser would follow it from that
/// page: blanks around it dropped and resolved against `page`. Only an http or https address
/// with a host is followed; any other (`javascript:`, `data:`, `file:`, a scheme of some
/// desktop program) gives an empty URL.
QUrl FollowableUrl(const QString &href, const QUrl &page);
