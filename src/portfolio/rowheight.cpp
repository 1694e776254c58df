#include "portfolio/rowheight.h"

#include <cmath>

int RowHeightFor(double reportedPointSize, bool bold, int currentRowHeight) {
    struct Row {
        double reported;
        double requested;
        int plain;
        int bold;
    };
    static constexpr Row table[] = {
        {6, 6, 120, 165},     {6.75, 7, 180, 180},   {8.25, 8, 210, 210}, {9, 9, 225, 240},
        {9.75, 10, 240, 240}, {11.25, 11, 255, 255}, {12, 12, 270, 270},
    };
    const auto near = [reportedPointSize](double size) {
        return std::abs(reportedPointSize - size) < 0.01;
    };
    for (const Row &row : table) {
        if (near(row.reported) || near(row.requested))
            return bold ? row.bold : row.plain;
    }
    return currentRowHeight;
}
