#pragma once

/// The stock list's row height for the list font's point size and weight. Sizes the table does
/// not know keep `currentRowHeight`. Both the sizes some platforms report (6.75, 8.25, 9.75,
/// 11.25) and the whole sizes requested (7, 8, 10, 11) are known.
int RowHeightFor(double reportedPointSize, bool bold, int currentRowHeight);
