// Printing the R.A.B.C. tab: the sample table as shown, and the chart.
#include "mainwindow.h"

#include "dialogs.h"
#include "mainwindowform.h"
#include "qcpdocumentobject.h"
#include "tablepages.h"
#include "waitcursor.h"

#include <rabcrecord.h>

#include <qcustomplot.h>

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

QTextCharFormat textFormat(int pointSize, bool bold) {
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontPointSize(pointSize);
    return format;
}

void insertHeading(QTextCursor &cursor, const QString &heading) {
    cursor.insertText(heading, textFormat(14, true));
}

} // namespace

// Builds a document holding the table rows first to first + count - 1, copied as text from the
// table on screen. The page printer calls it again and again with different counts to measure how
// many rows fit on one page.
std::unique_ptr<QTextDocument> MainWindow::rabcTableDocument(int first, int count) {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    // Only the block that starts at row 0 carries the heading, so the first page holds fewer rows
    // than the later ones.
    if (first == 0)
        insertHeading(cursor, tr("RABC Records table:\n\n"));

    const QTableWidget *shown = ui->tableWidget;
    const int columns = shown->columnCount();
    QTextTableFormat tableFormat;
    tableFormat.setCellPadding(5);
    // One header row plus count sample rows.
    QTextTable *table = cursor.insertTable(count + 1, columns, tableFormat);

    const QTextCharFormat header = textFormat(12, true);
    const QStringList titles = {tr("Data"), tr("Level"), tr("Temperature")};
    // If the table has fewer columns than there are titles, the extra titles are dropped.
    for (int j = 0; j < columns && j < titles.size(); ++j)
        table->cellAt(0, j).firstCursorPosition().insertText(titles[j], header);

    const QTextCharFormat body = textFormat(8, false);
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < columns; ++j) {
            // A cell with no item prints empty.
            const QTableWidgetItem *item = shown->item(first + i, j);
            table->cellAt(i + 1, j).firstCursorPosition().insertText(
                item ? item->text() : QString(), body);
        }
    }
    return document;
}

std::unique_ptr<QTextDocument> MainWindow::rabcChartDocument() {
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    const QString heading = tr("RABC Chart:\n\n");
    insertHeading(cursor, heading);
    // The catalogues translate the heading without its line breaks; the chart would then stand
    // on the heading's line.
    if (!heading.endsWith(QLatin1Char('\n')))
        cursor.insertBlock();

    // Lives as long as the document that it draws in.
    auto *handler = new QCPDocumentObject(document.get());
    // Each replacement character with this object type is sized and painted by the handler, which
    // draws the stored chart picture.
    document->documentLayout()->registerHandler(QCPDocumentObject::PlotTextFormat, handler);

    // The picture keeps the chart as it is now, curves hidden or shown, on white paper.
    QCustomPlot *chart = ui->chart;
    // The picture is recorded without the screen background, and the background is put back right
    // after.
    chart->setBackground(QPixmap());
    cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                      QCPDocumentObject::createPlotTextFormat(chart, 500, 500));
    chart->setBackground(QPixmap(QStringLiteral(":/RABC/03RABC/graph_background.png")));
    return document;
}

void MainWindow::on_buttonPrintRABCTable_clicked() {
    if (rabc->path().isEmpty())
        return;
    dialogs->print(this, tr("Print table"), [this](QPrinter *printer) {
        const WaitCursor wait;
        // The table's row count is split into pages here, with each page's rows taken from
        // rabcTableDocument.
        printTablePages(printer, ui->tableWidget->rowCount(),
                        [this](int first, int count) { return rabcTableDocument(first, count); });
    });
}

void MainWindow::on_buttonPrintRABCGraph_clicked() {
    if (rabc->path().isEmpty())
        return;
    dialogs->print(this, tr("Print chart"), [this](QPrinter *printer) {
        const WaitCursor wait;
        // The document exists only for this print call. The handler is its child, so it is freed
        // together with the document.
        rabcChartDocument()->print(printer);
    });
}
