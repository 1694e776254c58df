#include "web/downloadsaver.h"

#include "base/savepathchooser.h"
#include "web/browser.h"
#include "web/browserpage.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

DownloadSaver::DownloadSaver(QWebEngineProfile *profile)
    : QObject(profile) {
    connect(profile, &QWebEngineProfile::downloadRequested, this, &DownloadSaver::take);
}

void DownloadSaver::take(QWebEngineDownloadRequest *download) {
    auto *page = qobject_cast<BrowserPage *>(download->page());
    Browser *browser = page ? page->browser() : nullptr;
    const QString name = download->downloadFileName();
    // A page may not put files on the disk by itself, however many it offers.
    if (!browser || !browser->takeUserAction()) {
        download->cancel();
        if (browser)
            browser->showStatus(QString("Not opened: %1: a download no click asked for").arg(name));
        return;
    }
    const QString offered =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).filePath(name);
    const QString path = SavePathChooser::choose(browser->window(), "Save Download", offered);
    if (path.isEmpty()) {
        download->cancel();
        browser->showStatus(QString("Download of %1 cancelled").arg(name));
        return;
    }
    const QFileInfo target(path);
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(target.fileName());
    follow(download, browser);
    download->accept();
}

void DownloadSaver::follow(QWebEngineDownloadRequest *download, Browser *browser) {
    const QPointer<Browser> said(browser);
    const QString shown = QDir::toNativeSeparators(
        QDir(download->downloadDirectory()).filePath(download->downloadFileName()));
    const QString name = download->downloadFileName();
    const auto say = [said](const QString &text) {
        if (said)
            said->showStatus(text);
    };
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, download,
            [download, name, say] {
                const qint64 total = download->totalBytes();
                const qint64 received = download->receivedBytes();
                say(total > 0 ? QString("Downloading %1: %2%").arg(name).arg(received * 100 / total)
                              : QString("Downloading %1: %2 KB").arg(name).arg(received / 1024));
            });
    connect(download, &QWebEngineDownloadRequest::stateChanged, download,
            [download, name, shown, say](QWebEngineDownloadRequest::DownloadState state) {
                switch (state) {
                case QWebEngineDownloadRequest::DownloadCompleted:
                    say(QString("Downloaded %1 to %2").arg(name, shown));
                    break;
                case QWebEngineDownloadRequest::DownloadInterrupted:
                    say(QString("Download of %1 failed: %2")
                            .arg(name, download->interruptReasonString()));
                    break;
                case QWebEngineDownloadRequest::DownloadCancelled:
                    say(QString("Download of %1 cancelled").arg(name));
                    break;
                default:
                    break;
                }
            });
}
