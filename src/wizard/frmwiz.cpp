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
    // A coarse timer may fire up to 5 % early; a reload never comes before the interval set.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmWiz::Timer1_Timer);
    connect(cmdSubmit, &QPushButton::clicked, this, &frmWiz::cmdSubmit_Click);
    connect(Web, &Browser::loadEnded, this, &frmWiz::changed);
    connect(txtsecs, &QLineEdit::textChanged, this, &frmWiz::changed);
    connect(this, &QWidget::windowTitleChanged, this, &frmWiz::changed);
}

void frmWiz::Form_Load(const QString &target) {
    RestoreWindowPosition(this, objectName());
    const int bar = target.indexOf(QLatin1Char('|'));
    start(target.left(bar < 0 ? target.size() : bar) + CaptionSuffix,
          bar < 0 ? QString() : target.mid(bar + 1),
          QString::number(WizardInterval::DefaultSeconds));
}

void frmWiz::reopen(const WizardSession &session) {
    PlaceWindow(this, session.place, objectName());
    // Kept while the user was still typing it, an interval may be under the least.
    start(session.caption, session.address,
          WizardInterval::afterLeaving(QString::number(session.seconds)));
}

void frmWiz::start(const QString &caption, const QString &address, const QString &seconds) {
    show();
    txtsecs->setText(seconds);
    setWindowTitle(caption);
    Text1->setText(address);
    Web->navigate(Text1->text());
    waitForNextReload();
}

WizardSession frmWiz::session() const {
    const QString shown = Web->currentAddress();
    return {shown.isEmpty() ? Text1->text() : shown, windowTitle(),
            WizardInterval::seconds(txtsecs->text()), WindowPlace(this)};
}

void frmWiz::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    emit changed();
}

void frmWiz::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    emit changed();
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
