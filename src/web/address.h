#pragma once

#include <QString>
#include <QUrl>

/// Addresses as the program builds them mostly carry no scheme: "finance.yahoo.com/q?s=msft".
/// Text without "://" is an http address, an absolute path is a local file (a generated page),
/// and a few schemes that never have "//" (mailto:, about:, javascript:, data:) stand as they are.
QUrl AddressToUrl(const QString &address);
