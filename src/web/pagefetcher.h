#pragma once

#include <QString>

/// Fetches a page over the network (redirects followed) and returns the `<body ...>...</body>`
/// part of the markup as the server sent it, or the whole text when it has no body element.
/// Waits while processing events, at most `timeoutMs`; empty text on any failure or time-out,
/// and at once when the program is closing. An error status (404, 500...) is a failure: its
/// error page is not the page asked for.
QString FetchPageHtml(const QString &address, int timeoutMs = 30000);

/// The `<body ...>...</body>` part of `markup` (tag names in any case), or all of it.
QString BodyPart(const QString &markup);
