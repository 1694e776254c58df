#pragma once

#include <QObject>

class Browser;
class QWebEngineDownloadRequest;
class QWebEngineProfile;

/// The downloads of the program's browsers. One that the user's click or Enter on the page
/// started is saved where the user says (the download folder and the server's file name
/// offered), its progress, its end or its failure on the browser's status line; one that no
/// user's action started is refused there, as refused addresses are.
class DownloadSaver : public QObject {
    Q_OBJECT
public:
    /// Takes every download of `profile`, which owns the saver.
    explicit DownloadSaver(QWebEngineProfile *profile);

private:
    void take(QWebEngineDownloadRequest *download);
    static void follow(QWebEngineDownloadRequest *download, Browser *browser);
};
