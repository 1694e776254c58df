#include "wizard/frmwiz.h"

#include "base/twips.h"
#include "base/windowposition.h"
#include "web/browser.h"
#include "wizard/wizardinterval.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
// Outer measures as designed, in twips. The browser is 840 twips less high than the window and
// 120 less wide, so it fills the client area below the row of controls; the address box runs to
// the client area's edge.
constexpr int LeastOuterWidth = 4400;
constexpr int LeastOuterHeight = 1600;
constexpr int BrowserShortfall = 840;
constexpr int ControlsHeight = BrowserShortfall - DesignedFrameHeight;
} // namespace

frmWiz::frmWiz(int secondMs, QWidget *parent)
    : QWidget(parent)
    , secondMs_(secondMs) {
    setObjectName("frmWiz");
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(Twips::toPixels(LeastOuterWidth - DesignedFrameWidth),
                   Twips::toPixels(LeastOuterHeight - DesignedFrameHeight));

    auto *controls = new QWidget(this);
    controls->setFixedHeight(Twips::toPixels(ControlsHeight));
    Label1 = new QLabel("Refresh (Secs)", controls);
    Label1->setObjectName("Label1");
    txtsecs = new QLineEdit(controls);
    txtsecs->setObjectName("txtsecs");
    txtsecs->setAccessibleName("Refresh (Secs)");
    txtsecs->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), txtsecs));
    txtsecs->setFixedWidth(Twips::toPixels(600));
    txtsecs->installEventFilter(this);
    Label1->setBuddy(txtsecs);
    cmdSubmit = new QPushButton("&Go", controls);
    cmdSubmit->setObjectName("cmdSubmit");
    // Outside a dialog a push button takes only Space; Enter on it should press it too.
    cmdSubmit->setAutoDefault(true);
    Text1 = new QLineEdit(controls);
    Text1->setObjectName("Text1");
    Text1->setAccessibleName("Address");
    Text1->installEventFilter(this);

    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(4, 0, 0, 0);
    row->addWidget(Label1);
    row->addWidget(txtsecs);
    row->addWidget(cmdSubmit);
    row->addWidget(Text1, 1);

    Web = new Browser(this);
    Web->setObjectName("Web");
    Web->setAccessibleName("Watched page");
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(controls);
    column->addWidget(Web, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmWiz::Timer1_Timer);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmWiz::cmdSubmit_Click);
}

void frmWiz::Form_Load(const QString &target) {
    RestoreWindowPosition(this, objectName());
    show();
    txtsecs->setText(QString::number(WizardInterval::DefaultSeconds));
    const int bar = target.indexOf(QLatin1Char('|'));
    setWindowTitle(target.left(bar < 0 ? target.size() : bar) + CaptionSuffix);
    Text1->setText(bar < 0 ? QString() : target.mid(bar + 1));
    Web->navigate(Text1->text());
    waitForNextReload();
}

void frmWiz::cmdSubmit_Click() {
    Web->navigate(Text1->text());
    setWindowTitle(Text1->text());
}

void frmWiz::Timer1_Timer() {
    Web->refresh();
    waitForNextReload();
}

void frmWiz::waitForNextReload() {
    Timer1->start(WizardInterval::waitMs(txtsecs->text(), secondMs_));
}

bool frmWiz::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Text1->setSelection(0, int(Text1->text().trimmed().size()));
            cmdSubmit->click();
            return true;
        }
    }
    if (watched == txtsecs && event->type() == QEvent::FocusOut)
        txtsecs->setText(WizardInterval::afterLeaving(txtsecs->text()));
    return QWidget::eventFilter(watched, event);
}

void frmWiz::closeEvent(QCloseEvent *event) {
    Web->stopLoading();
    Timer1->stop();
    SaveWindowPosition(this, objectName());
    QWidget::closeEvent(event);
}
