#pragma once

#include "pages/portfolioreport.h"

class QPagedPaintDevice;

/// Prints the report's lines, one below the other in their type, on a printer or into a PDF
/// file. A line wider than the page wraps rather than running off it, and a page that is full
/// goes on on the next.
namespace PortfolioReportPrinter {

/// False when nothing could be painted on `device`.
bool print(const QList<PortfolioReport::PrintedLine> &lines, QPagedPaintDevice &device);

} // namespace PortfolioReportPrinter
