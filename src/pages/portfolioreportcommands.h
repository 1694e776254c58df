#pragma once

#include <QObject>
#include <QPrinter>
#include <functional>
#include <memory>

class WebTabs;

/// The stock list's report commands: "View Portfolio Report" writes "report.html" and shows it
/// in the current tab, with the broker browser behind; "Print Portfolio Report" prints the same
/// report on the default printer. Without a printer the user is told so and may save the
/// printed report as "report.pdf" in the program folder instead. A report that cannot be
/// written or printed is reported, and an earlier report file stays as it was.
class PortfolioReportCommands : public QObject {
    Q_OBJECT
public:
    /// The printer to print on; nullptr when there is none.
    using PrinterChoice = std::function<std::unique_ptr<QPrinter>()>;

    static inline const QString PdfFileName = QStringLiteral("report.pdf");

    explicit PortfolioReportCommands(WebTabs &tabs, QObject *parent = nullptr);

    void mnuViewPort_Click();
    void mnuPrintPort_Click();

    /// Where the print command prints: the default printer unless another choice is set (a
    /// printer into a PDF file, as the tests use).
    void setPrinterChoice(PrinterChoice choice) { printerChoice_ = std::move(choice); }
    /// The system's default printer, or nullptr when it has none.
    static std::unique_ptr<QPrinter> defaultPrinter();

private:
    void saveAsPdf();

    WebTabs &tabs_;
    PrinterChoice printerChoice_ = &PortfolioReportCommands::defaultPrinter;
};
