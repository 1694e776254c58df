#pragma once

#include <QList>

class CaptionWidths;
class QLabel;

/// Spreads the labels of one panel row across the row's width, each as wide as its caption
/// needs and the rest of the row shared out, so short rows fill their panel like long ones. A
/// row too narrow for its captions sets them in a smaller type rather than clipping them.
void SpreadRow(const QList<QLabel *> &labels, CaptionWidths &widths, int left, int top, int width,
               int height);
