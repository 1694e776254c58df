#pragma once

#include "base/twips.h"

#include <QWidget>

/// The page-load progress bar `lblStat` counts as showing once it is wider than 15 twips; the
/// status-line hints keep quiet then, so they never hide a load in progress.
inline bool ProgressBarShowing(const QWidget *lblStat) {
    return Twips::fromPixels(lblStat->width()) > 15;
}
