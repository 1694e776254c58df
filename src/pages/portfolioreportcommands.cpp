#include "pages/portfolioreportcommands.h"

#include "base/affiliatepair.h"
#include "base/promptservice.h"
#include "base/siteconfig.h"
#include "pages/pagefile.h"
#include "pages/portfolioreport.h"
#include "pages/portfolioreportprinter.h"
#include "web/browser.h"
#include "web/webtabs.h"

#include <QDate>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace {
QList<PortfolioReport::PrintedLine> printedReport() {
    return PortfolioReport::printedLines(PortfolioReport::ofStoredPortfolios(),
                                         PortfolioReport::dateText(QDate::currentDate()));
}
} // namespace

PortfolioReportCommands::PortfolioReportCommands(WebTabs &tabs, QObject *parent)
    : QObject(parent)
    , tabs_(tabs) {}

std::unique_ptr<QPrinter> PortfolioReportCommands::defaultPrinter() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
}

void PortfolioReportCommands::mnuViewPort_Click() {
    const QString page = PortfolioReport::page(
        PortfolioReport::ofStoredPortfolios(), PortfolioReport::dateText(QDate::currentDate()),
        SiteConfig::instance().value("ClickTrackBase"), AffiliatePair::lycos());
    if (!PageFile::write(PortfolioReport::FileName, page)) {
        prompts().message("The portfolio report could not be written to " +
                              PageFile::path(PortfolioReport::FileName) + ".",
                          PromptService::Icon::Warning);
        return;
    }
    tabs_.sendBrokerBehind();
    if (Browser *web = tabs_.currentBrowser())
        web->navigate(PageFile::path(PortfolioReport::FileName));
}

void PortfolioReportCommands::mnuPrintPort_Click() {
    const std::unique_ptr<QPrinter> printer = printerChoice_ ? printerChoice_() : nullptr;
    if (!printer) {
        if (prompts().askYesNo("No printer is set up, so the portfolio report cannot be "
                               "printed.\nSave it as a PDF file instead?"))
            saveAsPdf();
        return;
    }
    printer->setDocName(QStringLiteral("Ferncastle Portfolio Report"));
    if (!PortfolioReportPrinter::print(printedReport(), *printer))
        prompts().message("The portfolio report could not be printed.",
                          PromptService::Icon::Warning);
}

void PortfolioReportCommands::saveAsPdf() {
    const QString path = PageFile::path(PdfFileName);
    QSaveFile file(path);
    bool saved = file.open(QIODevice::WriteOnly);
    if (saved) {
        QPdfWriter pdf(&file);
        pdf.setTitle(QStringLiteral("Ferncastle Portfolio Report"));
        saved = PortfolioReportPrinter::print(printedReport(), pdf);
    }
    if (saved && file.commit())
        prompts().message("The portfolio report was saved as " + path + ".");
    else
        prompts().message("The portfolio report could not be saved as " + path + ".",
                          PromptService::Icon::Warning);
}
