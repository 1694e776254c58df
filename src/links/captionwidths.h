#pragma once

#include <QHash>
#include <QString>

class QLabel;

/// The widths that link labels' captions need on one line, each measured once for its text and
/// type: a panel tries smaller type on rows that do not fit, and many rows share a caption.
class CaptionWidths {
public:
    /// What `label`'s caption needs across, as the label's size hint has it.
    int of(QLabel *label);

private:
    QHash<QString, int> widths_;
};
