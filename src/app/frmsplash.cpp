#include "app/frmsplash.h"

#include "base/twips.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {
/// A magnifying glass over a rising chart line: the program's picture.
QPixmap splashPicture() {
    QPixmap picture(96, 96);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 128), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon({{8, 80}, {28, 58}, {44, 66}, {66, 34}, {88, 18}}));
    painter.setPen(QPen(QColor(128, 0, 0), 6));
    painter.setBrush(QColor(255, 255, 192, 160));
    painter.drawEllipse(QPoint(46, 44), 24, 24);
    painter.drawLine(QPoint(63, 61), QPoint(86, 86));
    return picture;
}
} // namespace

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmSplash");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    setPalette(palette);

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setPixmap(splashPicture());
    Picture1->setGeometry(16, 16, 96, 96);

    sr = new QLabel("Ferncastle", this);
    sr->setObjectName("sr");
    QFont font = sr->font();
    font.setPointSize(22);
    font.setBold(true);
    sr->setFont(font);
    // The name is as wide as its type needs, and the window grows to hold it where the
    // desktop's fonts run wide.
    sr->adjustSize();
    sr->move(124, qMax(16, 64 - sr->height() / 2));
    setFixedSize(qMax(Twips::toPixels(4200), sr->geometry().right() + 1 + 16),
                 Twips::toPixels(2700));

    status = new QLabel(this);
    status->setObjectName("status");
    status->setAutoFillBackground(true);
    QPalette bar = status->palette();
    bar.setColor(QPalette::Window, QColor(0, 0, 192));
    status->setPalette(bar);
    status->setGeometry((width() - Twips::toPixels(3000)) / 2, height() - 36, 0, 14);

    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::setProgress(int twips) {
    progress_ = twips;
    const QRect before = status->geometry();
    status->resize(Twips::toPixels(twips), status->height());
    // Only the bar is drawn again; the picture and the name stand as they are.
    repaint(before.united(status->geometry()));
}
