// Printing the statistics: the machine data and the total counters as lines of text.
#include "dialogs.h"
#include "historicalrows.h"
#include "mainwindow.h"
#include "waitcursor.h"

#include <historicalrecord.h>
#include <settings.h>

#include <QPrinter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

using namespace HistoricalRows;

namespace {

// Sets both the weight and the point size of the shared format. Each insertText uses the format as
// it is at that call, so a later change affects only the text inserted after it.
void setFormat(QTextCharFormat *format, int weight, int pointSize) {
    format->setFontWeight(weight);
    format->setFontPointSize(pointSize);
}

} // namespace

// Nothing is printed while no statistics file is open. The document is built and printed inside
// the dialog's callback, under a wait cursor.
void MainWindow::on_buttonPrintHistorical_clicked() {
    if (historical->path().isEmpty())
        return;
    dialogs->print(this, tr("Print Historical data"), [this](QPrinter *printer) {
        const WaitCursor wait;
        QTextDocument document;
        composeHistoricalPrint(&document);
        document.print(printer);
    });
}

// Writes from the start of the document given, in a fixed order: title, machine data, working
// times, maximum values, error counts, output counts, then the error list.
void MainWindow::composeHistoricalPrint(QTextDocument *document) {
    // Only the total block is printed.
    const HistoricalCounters &total = countersOrZeros(historical->total());
    const QString blank = QStringLiteral(" ");
    const QString newLine = QStringLiteral("\n");
    const QString hours = blank + tr("hours") + newLine;
    const auto number = [](int value) { return QString::number(value); };

    QTextCursor cursor(document);
    QTextCharFormat format;

    setFormat(&format, QFont::Bold, 14);
    // The translated title ends in its own line ends, and two more are added after it.
    cursor.insertText(tr("Washing Machine Historical Information\n\n") + QStringLiteral("\n\n"),
                      format);

    setFormat(&format, QFont::Normal, 8);
    QString lines;
    lines += tr("Washing Machine Serial Number: ") + blank + historical->serialNumber() + newLine;
    lines += tr("Washing Machine Model: ") + blank + historical->washingMachineModel() + newLine;
    lines += tr("Date:") + blank + dateText(historical->date()) + newLine;
    lines += tr("Time2:") + blank + timeText(historical->time()) + newLine;
    // One of the two self-service texts is chosen, followed by an empty line.
    lines += (historical->selfService() ? tr("Washing Machine in Self Service mode\n")
                                        : tr("Washing Machine not in Self Service mode\n"))
        + newLine;
    // Warming types other than electric and vapour, unknown ones included, print as hot water.
    switch (historical->warmingType()) {
    // Only 1 and 2 have their own texts. 0, 3 and any other value print as hot water, unlike the
    // tab, which shows nothing for 0 or for unknown values.
    case 1:
        lines += tr("Warming type: Electric\n") + newLine;
        break;
    case 2:
        lines += tr("Warming type: Vapor\n") + newLine;
        break;
    default:
        lines += tr("Warming type: Hot water\n") + newLine;
    }
    lines += tr("Software version: ") + historical->swVersion() + newLine;
    lines += tr("Start date: ") + dateText(historical->startDate()) + newLine;

    // Stored minutes are printed as whole hours: 125 minutes prints 2.
    lines += tr("\nWorking time total: ") + blank + number(total.workingTimeTotal() / 60) + hours;
    lines += tr("Working time washing: ") + blank + number(total.workingTimeWashing() / 60) + hours;
    lines
        += tr("Working time spinning: ") + blank + number(total.workingTimeSpinning() / 60) + hours;

    const bool celsius = settings->tempCelsius();
    lines += tr("\nMaximum temperature value registered: ") + blank
        + QString::number(getTemp(total.maxTemperatureValue()), 'g', 6) + blank
        + temperatureUnit(celsius) + newLine;
    lines += tr("Maximum level value registered: ") + blank + number(total.maxLevelValue())
        + QStringLiteral(" mm\n");
    lines += tr("Maximum speed value registered: ") + blank + number(total.maxSpeedValue())
        + QStringLiteral(" rpm\n");

    const QString times = tr(" times.\n") + newLine;
    // All 30 codes are printed in order, each with its total count. The print text for E1 begins
    // with a line end, which separates this section from the lines above.
    for (const ErrorCode &code : errorCodes)
        lines += tr(code.printed) + blank + number((total.*code.counter)()) + blank + times;
    cursor.insertText(lines, format);

    setFormat(&format, QFont::Bold, 8);
    cursor.insertText(
        newLine + tr("\nThe individual outputs have been activated these number of times:\n")
            + newLine,
        format);

    setFormat(&format, QFont::Normal, 8);
    lines.clear();
    // Uses the print's order and texts, which differ from the tab's order for the dose 2 water
    // counters.
    for (const Row &output : printedOutputs)
        lines += tr(output.text) + blank + number((total.*output.counter)()) + newLine;
    cursor.insertText(lines, format);

    setFormat(&format, QFont::Bold, 8);
    cursor.insertText(newLine + tr("\nLast errors ocurred:\n") + newLine, format);

    setFormat(&format, QFont::Normal, 8);
    lines.clear();
    const QList<HistoricalError *> errors = historical->errors();
    // Every error in the record is printed. Unlike the tab's table, the list is not cut at a row
    // count.
    for (const HistoricalError *error : errors) {
        lines += tr("Error: ") + blank + error->text() + tr(". Date: ") + blank
            + dateText(error->date()) + tr(". Time: ") + blank + timeText(error->time())
            + QStringLiteral(".\n");
    }
    cursor.insertText(lines, format);
}
