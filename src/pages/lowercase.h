#pragma once

#include <QString>

/// `text.toLower()`, exactly, with the ASCII runs that fetched markup is mostly made of folded
/// in place of looking every character up; the other runs are left to QString::toLower, which
/// takes each character by itself and so gives a run what it gives it in the whole text.
QString LowerCase(const QString &text);
