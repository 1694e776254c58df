#pragma once

#include <QList>

class QWidget;

/// Spreads the labels of one panel row across the row's width, each as wide as its caption
/// needs and the rest of the row shared out, so short rows fill their panel like long ones.
void SpreadRow(const QList<QWidget *> &labels, int left, int top, int width, int height);
