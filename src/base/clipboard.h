#pragma once

#include <QString>

/// Empties the clipboard and puts `text` on it as plain text.
void CopyToClipboard(const QString &text);
