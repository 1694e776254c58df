/*
 * Builds the link panel on a bare host and checks its labels against the catalogue and the panel
 * arrangement, then how colours, tips, hints and visibility reach them. QtTest runs init() and
 * cleanup() around every test and every data row, so a caption changed in one run is gone in the
 * next. Order matters inside the tests: captions are set before loadTips(), which takes a custom
 * slot's caption over as its tip, and group colours are stored before GroupColours is built from
 * the settings.
 */
#include "uitestmain.h"

#include "linklabels.h"

#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "colours/colorvalue.h"
#include "colours/colourgroups.h"
#include "colours/colourkeys.h"
#include "colours/groupcolours.h"
#include "links/linkcatalogue.h"
#include "links/linkpanelwidget.h"
#include "links/panelarrangement.h"
#include "web/navbuttonbar.h"

#include <QFrame>
#include <QToolButton>
#include <memory>

namespace {
// Put on a label before applyColours(), so finding this pair afterwards shows that the call left
// the label alone.
const QColor Own(Qt::blue);
const QColor OwnBack(Qt::yellow);

/// Each group's colours differ from every other group's, so a label shows whose it wears.
qint32 foreValue(int group) {
    // Adding 1 keeps the first group off 0: group 0 gets 0x11, group 1 gets 0x22. Backgrounds step
    // through a higher byte, so fore and back of a group differ too.
    return (group + 1) * 0x000011;
}
qint32 backValue(int group) {
    return (group + 1) * 0x110000;
}
} // namespace

/// The link panel built on a bare host, as the main window builds it.
class tst_LinkPanelWidget : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void labelsStandInTheirPanels();
    void enableLinksEnablesLabelsAndButtons();
    void labelsWearTheirGroupsColours_data();
    void labelsWearTheirGroupsColours();
    void tipsMoveOutOfThePopUp();
    void hintsAddTheSuffix_data();
    void hintsAddTheSuffix();
    void linkNameIsTheTipElseTheCaption();
    void customLinksOfTheTopAreShownAsTold();

private:
    // The one owner here; labels of Panel::Window are direct children of this widget.
    std::unique_ptr<QWidget> host;
    // Plain pointer, set anew by init() and not to be used once cleanup() has destroyed the host.
    LinkPanelWidget *panel = nullptr;
};

void tst_LinkPanelWidget::init() {
    // Comes before the panel is built, so that its construction already meets the fresh home.
    TestSupport::freshHome();
    host = std::make_unique<QWidget>();
    panel = new LinkPanelWidget(host.get());
}

void tst_LinkPanelWidget::cleanup() {
    host.reset();
}

void tst_LinkPanelWidget::labelsStandInTheirPanels() {
    // Panel::Window is paired with the host itself, since its labels stand in none of the three
    // frames.
    const QList<QPair<Panel, QWidget *>> panels = {{Panel::Left, panel->fraLeft()},
                                                   {Panel::Right, panel->fraRight()},
                                                   {Panel::Top, panel->fraTop()},
                                                   {Panel::Window, host.get()}};
    int placed = 0;
    for (const auto &[which, parent] : panels) {
        for (const LabelPlace &place : PanelLabels(which)) {
            // Looked up from the host downwards, independently of the panel's own index, so the
            // next comparison proves that label() hands out the very widget in the window.
            ClickLabel *label = TestSupport::linkLabel(host.get(), place.index);
            QVERIFY2(label, qPrintable(QString::number(place.index)));
            QCOMPARE(panel->label(place.index), label);
            QCOMPARE(label->parentWidget(), parent);
            QVERIFY(!label->isEnabled());
            // An index may lack a catalogue entry; its label must then be blank. Custom slots are
            // left out of the tooltip comparison below.
            const LinkEntry *entry = LinkCatalogue::instance().entry(place.index);
            QCOMPARE(label->text(), entry ? entry->caption : QString());
            if (entry && !LinkCatalogue::isCustomSlot(place.index))
                QCOMPARE(label->toolTip(), entry->tip);
            ++placed;
        }
    }
    // The loop sees only labels that the arrangement names. Equal counts rule out a further label
    // that no panel places.
    QCOMPARE(panel->labels().size(), placed);
    QCOMPARE(panel->fraLeft()->objectName(), QString("fraLeft"));
    QCOMPARE(panel->fraRight()->objectName(), QString("fraRight"));
    QCOMPARE(panel->fraTop()->objectName(), QString("fraTop"));
    QCOMPARE(panel->picNavBar()->parentWidget(), panel->fraTop());
}

void tst_LinkPanelWidget::enableLinksEnablesLabelsAndButtons() {
    // The buttons must start disabled, or the check after enableLinks() would pass without the
    // call doing anything. The labels' disabled start is checked in labelsStandInTheirPanels().
    for (int button = 0; button < NavButtonBar::Count; ++button)
        QVERIFY(!panel->picNavBar()->button(button)->isEnabled());
    panel->enableLinks();
    for (const ClickLabel *label : panel->labels())
        QVERIFY2(label->isEnabled(), qPrintable(label->objectName()));
    for (int button = 0; button < NavButtonBar::Count; ++button)
        QVERIFY(panel->picNavBar()->button(button)->isEnabled());
}

void tst_LinkPanelWidget::labelsWearTheirGroupsColours_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    // Group code whose colours the label must take on; empty means that it keeps the colours it
    // had.
    QTest::addColumn<QString>("group");
    QTest::newRow("ChartingQuotes") << 3 << "Y!"
                                    << "CQ";
    QTest::newRow("RightSide") << 5 << "Screen"
                               << "RTS";
    QTest::newRow("Broker") << 87 << "My Broker"
                            << "BRK";
    QTest::newRow("MultiLink") << int(LinkCatalogue::MultiLink) << "MultiLink"
                               << "WSR";
    // The caption decides for custom slots: 120 still reads "< Custom >" and takes the CUST
    // colours, while 121 below has a name of its own and is left alone.
    QTest::newRow("EmptyCustomSlot") << 120 << "< Custom >"
                                     << "CUST";
    QTest::newRow("CustomSlotInUseKeepsItsOwn") << 121 << "My Site" << QString();
    QTest::newRow("UntaggedKeepsItsOwn") << 45 << "Reminders" << QString();
}

void tst_LinkPanelWidget::labelsWearTheirGroupsColours() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, group);
    const QList<ColourGroups::Group> &groups = ColourGroups::all();
    // Stores a distinct pair for each group, for example 0x33 and 0x330000 for the third (i = 2),
    // so that a label wearing the wrong group's colours fails.
    for (int i = 0; i < groups.size(); ++i) {
        settings().setNumber(Setting::ColorFore(groups[i].code), foreValue(i));
        settings().setNumber(Setting::ColorBack(groups[i].code), backValue(i));
    }
    ClickLabel *label = panel->label(index);
    label->setText(caption);
    label->setColors(Own, OwnBack);
    // Built only after the loop has stored the values, so it cannot have read earlier ones.
    GroupColours colours(settings());
    panel->applyColours(colours);
    // Stays -1 when no group has the row's code, as with the empty one; the comparisons then
    // expect Own and OwnBack.
    int worn = -1;
    for (int i = 0; i < groups.size(); ++i)
        if (groups[i].code == group)
            worn = i;
    QCOMPARE(label->foreColor(), worn < 0 ? Own : ColorFromValue(foreValue(worn)));
    QCOMPARE(label->backColor(), worn < 0 ? OwnBack : ColorFromValue(backValue(worn)));
}

void tst_LinkPanelWidget::tipsMoveOutOfThePopUp() {
    // Must precede loadTips(), which records the caption the slot has at that moment.
    panel->label(120)->setText("My Site");
    panel->loadTips();
    QCOMPARE(panel->tip(3), LinkCatalogue::instance().entry(3)->tip);
    QVERIFY(panel->label(3)->toolTip().isEmpty());
    // A custom slot's tip is its caption at the time.
    QCOMPARE(panel->tip(120), QString("My Site"));
    // A later change of caption does not reach the stored tip until tips are loaded again.
    panel->label(120)->setText("Renamed");
    QCOMPARE(panel->tip(120), QString("My Site"));
    // With no suffix function set, the hint is the bare tip.
    QCOMPARE(panel->hint(3), panel->tip(3));
}

void tst_LinkPanelWidget::hintsAddTheSuffix_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("description");
    QTest::newRow("FailedLink") << 3 << "Full Yahoo! Quote"
                                << "Full Yahoo! Quote failed 3"
                                << "Full Yahoo! Quote failed 3";
    QTest::newRow("AnsweredLink") << 5 << "Stock Screening Tools"
                                  << "Stock Screening Tools"
                                  << "Stock Screening Tools";
    // The hint gets its suffix as for other links, but the accessible description of a custom slot
    // stays empty.
    QTest::newRow("FailedCustomSlotTellsNoDescription") << 120 << "My Site"
                                                        << "My Site failed 120" << QString();
}

void tst_LinkPanelWidget::hintsAddTheSuffix() {
    QFETCH(int, index);
    QFETCH(QString, tip);
    QFETCH(QString, hint);
    QFETCH(QString, description);
    panel->label(120)->setText("My Site");
    panel->loadTips();
    // Link 5 answers with an empty suffix, so its hint must equal the tip with no trailing blank.
    // For link 3 the parts are joined by one blank: "Full Yahoo! Quote" and "failed 3".
    panel->setTipSuffix(
        [](int link) { return link == 5 ? QString() : QString("failed %1").arg(link); });
    QCOMPARE(panel->hint(index), hint);
    QCOMPARE(panel->label(index)->accessibleDescription(), description);
    // The tip itself stays as loaded.
    QCOMPARE(panel->tip(index), tip);
}

void tst_LinkPanelWidget::linkNameIsTheTipElseTheCaption() {
    // Blanks only, so loadTips() finds no usable tip for this slot. The caption set afterwards is
    // what linkName() must fall back on, read at the time of the call.
    panel->label(120)->setText("  ");
    panel->loadTips();
    panel->label(120)->setText("Later");
    QCOMPARE(panel->linkName(3), LinkCatalogue::instance().entry(3)->tip);
    QCOMPARE(panel->linkName(120), QString("Later"));
    // One past the last valid index must give an empty name.
    QCOMPARE(panel->linkName(LinkCatalogue::HighestIndex + 1), QString());
}

void tst_LinkPanelWidget::customLinksOfTheTopAreShownAsTold() {
    // Collected as Top first, then Window. The comparison of lists below checks this order as well
    // as the members.
    QList<int> expected;
    for (Panel which : {Panel::Top, Panel::Window})
        for (const LabelPlace &place : PanelLabels(which))
            if (LinkCatalogue::isCustomSlot(place.index))
                expected << place.index;
    QList<int> given;
    for (const auto &[index, place] : panel->topBarCustomLinks()) {
        given << index;
        QVERIFY(!place.isEmpty());
    }
    QCOMPARE(given, expected);

    // isVisible() is false for any child of a hidden window, so the host must be shown before the
    // labels are asked.
    host->show();
    // Needs at least two custom slots in the list; with one, first() and last() would be the same
    // label, told both to hide and to show.
    panel->showCustomLinks({{expected.first(), false}, {expected.last(), true}});
    QVERIFY(!panel->label(expected.first())->isVisible());
    QVERIFY(panel->label(expected.last())->isVisible());
}

TALLYGLASS_UI_TEST_MAIN(tst_LinkPanelWidget)
#include "tst_linkpanelwidget.moc"
