#include "pages/portfolioreportprinter.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace PortfolioReportPrinter {

bool print(const QList<PortfolioReport::PrintedLine> &lines, QPagedPaintDevice &device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect area(0, 0, device.width(), device.height());
    constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    int top = 0;
    for (const PortfolioReport::PrintedLine &line : lines) {
        QFont font(PortfolioReport::PrintFont);
        font.setStyleHint(QFont::TypeWriter);
        font.setPointSize(line.pointSize);
        font.setBold(line.bold);
        painter.setFont(font);
        const QFontMetrics metrics(font, &device);
        const int height =
            qMax(metrics.lineSpacing(), metrics.boundingRect(area, Flags, line.text).height());
        if (top > 0 && top + height > area.height()) {
            device.newPage();
            top = 0;
        }
        painter.drawText(QRect(0, top, area.width(), height), Flags, line.text);
        top += height;
    }
    return painter.end();
}

} // namespace PortfolioReportPrinter
