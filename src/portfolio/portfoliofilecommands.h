#pragma once

#include <QFileDialog>
#include <QList>
#include <QObject>
#include <optional>

class PortfolioController;
class TickerFile;

/// The stock list's file commands: "Import Tickers from File..." (a file, its preview, then the
/// change on OK), "Export Portfolio to File..." and "Export All Portfolios to File...". The
/// last folder used is remembered.
class PortfolioFileCommands : public QObject {
    Q_OBJECT
public:
    /// Serves the popup of `portfolios`; dialogs open over `window`.
    PortfolioFileCommands(PortfolioController *portfolios, QWidget *window);

    void importFile();
    void exportPortfolio();
    void exportAll();

signals:
    /// What was done, for the status line.
    void hintRequested(const QString &text);

private:
    /// The file the user picks, or empty text; the non-native dialog looks the same everywhere.
    QString chooseFile(QFileDialog::AcceptMode mode, const QString &suggestedName);
    /// The file at `path` read as a ticker file; none when it cannot be read (the user is told
    /// why) or the user stopped the read.
    std::optional<TickerFile> read(const QString &path);
    void exportTo(const QList<int> &portfolios, const QString &suggestedName);

    PortfolioController *portfolios_;
    QWidget *window_;
};
