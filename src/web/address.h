#pragma once

#include <QString>
#include <QUrl>

/// Addresses as the program builds them mostly carry no scheme: "finance.yahoo.com/q?s=msft".
/// Text that does not begin with a scheme is an http address ("host:port" is no scheme, and a
/// "://" later in the query is none either); an absolute path is a local file (a generated page);
/// text that begins with a scheme (https:, file:, mailto:, about:) stands as it is.
QUrl AddressToUrl(const QString &address);
