#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class LinkBlinker;
class LinkDispatchHost;
class LinkPanelWidget;
class QWidget;
struct CustomLink;
struct NavigationRequest;
struct TickerValues;

/// Multi Links: link 211 starts collecting the pages that clicks would open and, clicked again,
/// finishes. A passing Multi Link is shown at once as "multiweb.html" for the ticker; a stored
/// one (started from the custom-link dialog) is written as its slot's template, which a click
/// on the slot plays back for the ticker then selected. While collecting, only the links whose
/// pages can be framed are enabled, the tabs and navigation buttons are not, and the
/// "MultiLink" link blinks.
class MultiLinkRecorder : public QObject {
    Q_OBJECT
public:
    /// `webControls` are disabled while collecting: the tab control and the six navigation
    /// buttons.
    MultiLinkRecorder(const LinkPanelWidget &panel, const QList<QWidget *> &webControls,
                      LinkBlinker *blinker, LinkDispatchHost &host, QObject *parent = nullptr);

    /// Link 211, after the common steps of a click: starts or finishes a collection.
    void run(const TickerValues &ticker);
    /// The navigation step of a collection: while collecting, what the current tab was about
    /// to open becomes a frame of the page instead.
    void takeFrame(NavigationRequest &request);
    /// Opens the stored Multi Link of custom slot `slot` for the ticker.
    void playStored(int slot, const CustomLink &link, const TickerValues &ticker);

    /// `MultiLinkMode`: links are being collected.
    bool isCollecting() const { return MultiLinkMode; }
    /// `MultiLinkStoring`: the next collection is stored as custom slot's template.
    bool isStoring() const { return MultiLinkStoring; }
    /// The custom-link dialog made slot `slot` a Multi Link: the next collection is its template.
    void prepareStored(int slot);
    /// A chart page's block, recorded as it stands into the stored Multi Link.
    void addToPage(const QString &block);
    /// `MultiLinkPage`: the page collected so far.
    QString page() const { return MultiLinkPage; }

signals:
    /// The collection ended: the colour groups, the custom slots' own colours and the enabled
    /// state of every control are to be put back (ColorConfig, then EnableLinks).
    void controlsRestoreRequested();
    /// A collection started (true) or ended.
    void collectingChanged(bool collecting);
    /// A stored Multi Link of custom slot `slot` was played: it counts as the last ticker link.
    void tickerLinkUsed(int slot);

private:
    void start(const TickerValues &ticker);
    void finish(const TickerValues &ticker);
    void showPage(const QString &text);

    const LinkPanelWidget &panel_;
    QList<QPointer<QWidget>> webControls_;
    QPointer<LinkBlinker> blinker_;
    LinkDispatchHost &host;
    bool MultiLinkMode = false;
    bool MultiLinkStoring = false;
    QString MultiLinkPage;
    int MultiLinkSlot = 0;
};
