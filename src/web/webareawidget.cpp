#include "web/webareawidget.h"

#include "base/twips.h"
#include "web/browser.h"
#include "web/browsercommands.h"
#include "web/browserplacement.h"
#include "web/navigationhook.h"
#include "web/tabrowaccessible.h"
#include "web/webtabs.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

WebAreaWidget::WebAreaWidget(QWidget *parent)
    : QWidget(parent)
    , TabWeb_(new QTabWidget(this))
    , tabRow_(TabWeb_->tabBar()) {
    setObjectName("webArea");
    TabWeb_->setObjectName("TabWeb");
    tabRow_->installEventFilter(this);
    TabWeb_->setAccessibleName("Web tabs");
    TabRowAccessible::describe(tabRow_);
    TabWeb_->setEnabled(false);
    // The tab pages stay empty: each tab's browser lies on the tab control itself, placed by
    // SizeWebs, so its offset does not depend on the style's page margins.
    for (int tab = 0; tab < WebTabs::Count; ++tab) {
        TabWeb_->addTab(new QWidget, QString::number(tab + 1));
        auto *browser = new Browser(TabWeb_);
        browser->setObjectName(QString("TWeb%1").arg(tab));
        browser->hide();
        TWeb_.append(browser);
    }
    WebB_ = new Browser(this);
    WebB_->setObjectName("WebB");
    WebB_->hide();
    // Created after the controls, so they outlive the browsers whose events they follow.
    tabs_ = new WebTabs(*this, this);
    hook_ = new NavigationHook(*tabs_, this);
    commands_ = new BrowserCommands(*tabs_, this);
}

void WebAreaWidget::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    TabWeb_->setGeometry(rect());
    SizeWebs();
}

// The row's last events come while the tab control around it is already half destroyed, so
// the filter compares pointers only.
bool WebAreaWidget::eventFilter(QObject *watched, QEvent *event) {
    // The tab control lays its row out when shown, placed or given other captions.
    if (watched == tabRow_ && tabs_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        SizeWebs();
    return QWidget::eventFilter(watched, event);
}

int WebAreaWidget::tabRowThickness() const {
    const QRect row = tabRow_->geometry();
    switch (tabs_->placement()) {
    case TabsAtBottom:
        return TabWeb_->height() - row.top();
    case TabsOnLeft:
        return row.right() + 1;
    case TabsOnRight:
        return TabWeb_->width() - row.left();
    default:
        return row.bottom() + 1;
    }
}

void WebAreaWidget::SizeWebs() {
    // The area's own size is current even while its resize event is still pending.
    const BrowserPlacement place =
        ComputeBrowserPlacement(Twips::fromPixels(QRect(QPoint(), size())), tabs_->placement(),
                                Twips::fromPixels(tabRowThickness()));
    Browser *current = tabs_->currentBrowser();
    for (Browser *browser : std::as_const(TWeb_))
        if (browser != current)
            browser->hide();
    if (current) {
        current->setGeometry(Twips::toPixels(place.browser));
        current->show();
        current->raise();
    }
    WebB_->setGeometry(Twips::toPixels(place.broker));
}
