#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

/// Stands in for the desktop's own handlers (the user's browser, the mail program) while it
/// lives: every address handed to QDesktopServices for its schemes lands in `opened`.
class DesktopCatcher : public QObject {
    Q_OBJECT
public:
    explicit DesktopCatcher(const QStringList &schemes = {"http", "https"});
    ~DesktopCatcher() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }

private:
    QStringList schemes_;
};
