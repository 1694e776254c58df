#pragma once

#include "web/navigationrule.h"

#include <QString>

/// The address a browser reopens from a session file: `stored` when it is an http or https
/// address or a file of the program's that `rule` shows and that still exists; empty for
/// anything else, so the browser opens what it opens without a session.
QString RestorableAddress(const QString &stored, const NavigationRule &rule);
