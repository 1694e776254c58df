#pragma once

#include <QString>
#include <functional>

/// Gives the value that a name in braces stands for.
using PlaceholderResolver = std::function<QString(const QString &name)>;

/// `text` with every "{name}" replaced by what `resolve` gives for the name. One pass from left
/// to right: a value put in is never scanned again, so a ticker or a configured code holding
/// braces stays as it is. An opening brace without a closing one is kept as text.
QString FillPlaceholders(const QString &text, const PlaceholderResolver &resolve);

/// `text` with a ticker put in for the placeholders of stored addresses: every LCASETICK
/// becomes `lower`, then every UCASETICK `upper`, then every LEFTONE `firstLetter`; exact case,
/// unescaped.
QString FillTickerPlaceholders(const QString &text, const QString &upper, const QString &lower,
                               const QString &firstLetter);
