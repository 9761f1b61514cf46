// The Historical tab: the statistics display, its commands and page selector, and the print.
#include "windowtest.h"

#include <historicalrecord.h>

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

namespace {

// Path of the statistics fixture every test copies. Its folder comes from the test-data macro
// given to the build.
QString fixture() {
    return QStringLiteral(VELMORA_TEST_DATA "/records/machine.sts");
}

// The fixture's text, edited, as a file of the statistics folder.
QString statisticsFile(const QString &name,
                       const std::function<void(QByteArray &)> &edit = nullptr) {
    // The edit works on an in-memory copy, so the fixture on disk stays the same for every other
    // test.
    QByteArray bytes = WindowFixture::fileBytes(fixture());
    // The edit is optional. Without one, the written file is a byte-for-byte copy of the fixture.
    if (edit)
        edit(bytes);
    // The copy goes to the Historical documents' location, the folder the open and save dialogs
    // are expected to start in.
    const QString path = WindowFixture::documentPath(DocumentKind::Historical, name);
    QFile file(path);
    // A failed open or a short write returns an empty path instead of the path of an incomplete
    // file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    // The QFile closes when it goes out of scope, so the bytes are on disk before the caller opens
    // the path.
    return path;
}

QString degrees(const char *unit) {
    // Degree sign followed by the unit letter, so degrees("C") is "°C". Both the table cells and
    // the print use it.
    return QChar(0x00B0) + QLatin1String(unit);
}

// The English texts of the printed output lines, in print order, with the position of their
// counter among the outputs of the file (the fixture's total is 1000 plus that position).
const QList<QPair<const char *, int>> printedOutputs = {
    {"Hot water:", 1},
    {"Cold water:", 2},
    {"Auxiliary water:", 3},
    {"Draining water 1:", 4},
    {"Draining water 2:", 5},
    {"Warming:", 6},
    {"Inverter - RUN/STOP:", 7},
    {"Inverter - FWD/REV:", 8},
    {"Door Lock:", 9},
    {"Door Unlock:", 10},
    {"Door Lock 2:", 11},
    {"Door Unlock 2:", 12},
    {"Active machine:", 13},
    {"Coin:", 14},
    {"Dose 1:", 15},
    {"Dose 2:", 16},
    {"Dose cold water:", 18},
    {"Dose hot water:", 17},
    {"Dose 3:", 19},
    {"Dose 4:", 20},
    {"Dose 5:", 21},
    {"Dose 6:", 22},
    {"Dose 7:", 23},
    {"Dose 8:", 24},
    {"Dose 9:", 25},
    {"Dose 10:", 26},
    {"Dose 11:", 27},
    {"Dose 12:", 28},
    {"Dose 13:", 29},
    {"Dose 14:", 30},
    {"T1 fill:", 31},
    {"T1 drain:", 32},
    {"T2 fill:", 33},
    {"T2 drain:", 34},
    {"T3 fill:", 35},
    {"T3 drain:", 36},
    {"Front Basculation:", 37},
    {"Back Basculation:", 38},
};

// The whole print of the fixture in English, Celsius.
QString expectedPrint() {
    // The working-time lines give total minutes divided by 60 and truncated: 7265 gives 121 hours,
    // 125 gives 2 and 59 gives 0.
    QString text = QStringLiteral("Washing Machine Statistics Information\n\n"
                                  "Washing Machine Serial Number: SN-4711\n"
                                  "Washing Machine Model: WX-80 Pro\n"
                                  "Date: 2026/11/30\n"
                                  "Time: 17:45:09\n"
                                  "Washing Machine not in Self Service mode\n"
                                  "Warming type: Electric\n"
                                  "Software version:3.2.1\n"
                                  "Start date:2020/02/29\n"
                                  "Working time total: 121 hours\n"
                                  "Working time washing: 2 hours\n"
                                  "Working time spinning: 0 hours\n");
    // The print puts two spaces before the degree sign, where the table cells use one.
    text += QStringLiteral("Maximum temperature value registered: 85  ") + degrees("C") + '\n';
    text += QStringLiteral("Maximum level value registered: 350 mm\n"
                           "Maximum speed value registered: 1000 rpm\n");
    // The fixture's error counters total 100 plus the error number, so E5 prints 105 and E30
    // prints 130.
    for (int n = 1; n <= 30; ++n)
        text += QStringLiteral("Error E%1 registered %2 times.\n").arg(n).arg(100 + n);
    // The leading newline, after the previous line's own newline, leaves one blank line above the
    // heading.
    text += QStringLiteral("\nThe individual outputs have been activated these number of times:\n");
    // Values come out in the list's order, with the file's total of 1000 plus the position. The
    // cold-water dose, position 18, is printed before the hot-water dose, position 17.
    for (const auto &output : printedOutputs)
        text
            += QStringLiteral("%1 %2\n").arg(QLatin1String(output.first)).arg(1000 + output.second);
    // The file's three errors in file order, each line ending with a newline.
    text += QStringLiteral("\nLast errors ocurred:\n"
                           "Error: E5 Fill error. Date: 2026/11/28. Time: 08:15:00.\n"
                           "Error: E2 Door locking error. Date: 2026/11/29. Time: 13:02:41.\n"
                           "Error: E28 Pressure sensor error. Date: 2026/11/30. Time: 17:40:12.\n");
    // The text ends with a newline, so splitting it on newlines yields an empty last element.
    return text;
}

} // namespace

// Qt Test cases for the Historical tab. Each case drives one window owned by the fixture f,
// scripts its dialogs in advance and inspects the widgets, the loaded record or the composed
// print.
class TestHistorical : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test and before any window exists.
    void initTestCase() { WindowFixture::start(); }
    // Qt Test calls init and cleanup around every test function and every data row. Each row
    // therefore gets a new window and a new statistics folder, and nothing carries over.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    // Display of a loaded or missing file: header labels, table cells, cell looks, unit changes
    // and missing blocks.
    void nothingLoaded();
    void openShowsHeaderOnPageOne();
    void cells_data();
    void cells();
    void cellLooks_data();
    void cellLooks();
    void warmingAndMode_data();
    void warmingAndMode();
    void manyErrors();
    void refillFollowsTheUnit();
    void missingCounterBlock_data();
    void missingCounterBlock();

    // The page selector and the commands: comments, save, save as, and reading files that cannot
    // be read whole.
    void pageSelection_data();
    void pageSelection();
    void comments();
    void saveWritesInPlace();
    void failedSaves_data();
    void failedSaves();
    void saveAsReturnsToPageOne();
    void partlyReadFileIsSavedUnderNewName();
    void unopenableFile();

    // The print: its text, its variants, its character formats and cancelling the dialog.
    void printedText();
    void printedVariants_data();
    void printedVariants();
    void printedFormats();
    void printOnlyTotals();
    void printCancelled();

private:
    // A window, in the given unit, with the file opened through the open command; warned when
    // the file cannot be read in full.
    MainWindow &openWith(const QString &file, bool celsius = true, bool warned = false);
    // The record the window has loaded. Tests change it through its setters and then repaint or
    // compose the print to see the effect.
    HistoricalRecord *record() { return WindowTest::historical(*f.window); }
    // Looks the table up by object name and gives null when there is none, which is why cells()
    // checks the pointer.
    QTableWidget *table(const QString &name) { return f.window->findChild<QTableWidget *>(name); }
    // The frames are in page order: index i is the frame of page i + 1.
    QList<QFrame *> pageFrames();
    // Composes the print into a fresh document and returns its plain text, without any print
    // dialog.
    QString printed();
    // Calls the slot by name. invokeMethod returns false if there is no such invokable method, and
    // that fails the test.
    void repaint() { QVERIFY(QMetaObject::invokeMethod(f.window.get(), "paint_Historical_data")); }
    // The tab shows the page: its frame alone, its background, its list row selected, its two
    // buttons black and the others white, all ten checked.
    void verifyPage(int page);

    // Owns the window, the scripted dialogs and the work folder. setUp and tearDown renew it for
    // each row.
    WindowFixture f;
};

MainWindow &TestHistorical::openWith(const QString &file, bool celsius, bool warned) {
    // The settings are written before the window is made, so the window starts in the requested
    // temperature unit.
    WindowFixture::writeSettings(celsius, 1, 27);
    MainWindow &window = f.makeWindow();
    window.show();
    f.ui().tabWidget->setCurrentIndex(3);
    // The scripted answers are queued before the click, in the order the dialogs will appear:
    // first the file to open, then, if expected, the acknowledgement of the warning.
    f.dialogs.answerOpenFile(file);
    if (warned)
        f.dialogs.answerWarning();
    // The open command runs inside the click, so the file is loaded and painted when openWith
    // returns.
    f.ui().buttonOpenHistorical->click();
    return window;
}

QList<QFrame *> TestHistorical::pageFrames() {
    MainWindowForm &ui = f.ui();
    // The order matters: verifyPage and nothingLoaded index this list by page number minus one.
    return {ui.frame_errors, ui.individual_output_frame, ui.num_errors_frame,
            ui.working_times_frame, ui.max_values_frame};
}

QString TestHistorical::printed() {
    // A local document is enough here, because the composition needs no printer and no dialog.
    QTextDocument document;
    WindowTest::composeHistoricalPrint(*f.window, &document);
    return document.toPlainText();
}

void TestHistorical::verifyPage(int page) {
    MainWindowForm &ui = f.ui();
    // historicalPage counts from 1, while the frame, list row and button indexes below count from
    // 0.
    QCOMPARE(f.window->windowState().historicalPage, page);
    // isHidden reads each frame's own hidden flag, so exactly one frame, the page's, must not be
    // hidden, whatever the state of its parents.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(!pageFrames().at(i)->isHidden(), i == page - 1);
    // Page 3 has its own background image, and every other page shares the default one.
    QCOMPARE(
        ui.background_frame->styleSheet(),
        page == 3
            ? QStringLiteral("background-image: url(:/Historic/04Historico/fondoHistorico03.png);")
            : QStringLiteral("background-image: url(:/Historic/04Historico/fondoHistorico.png);"));
    QCOMPARE(ui.background_frame_2->styleSheet(), QString());
    // The selection must be exactly the page's list row: one item and no other.
    QCOMPARE(ui.listWidget_2->selectedItems(),
             QList<QListWidgetItem *> {ui.listWidget_2->item(page - 1)});
    const QList<QPushButton *> text
        = {ui.label_list_widget_1, ui.label_list_widget_2, ui.label_list_widget_3,
           ui.label_list_widget_4, ui.label_list_widget_5};
    const QList<QPushButton *> number
        = {ui.label_list_widget_1_num, ui.label_list_widget_2_num, ui.label_list_widget_3_num,
           ui.label_list_widget_4_num, ui.label_list_widget_5_num};
    // Only the chosen page's pair of buttons turns black. Checked state says nothing about the
    // page, since all ten stay checked.
    for (int i = 0; i < 5; ++i) {
        const QString colour = i == page - 1 ? QStringLiteral("black") : QStringLiteral("white");
        QCOMPARE(text[i]->styleSheet(), QStringLiteral("text-align: right;color:") + colour + ';');
        QCOMPARE(number[i]->styleSheet(), QStringLiteral("color:") + colour + ';');
        QVERIFY(text[i]->isChecked());
        QVERIFY(number[i]->isChecked());
    }
}

void TestHistorical::nothingLoaded() {
    MainWindow &window = f.makeWindow();
    window.show();
    MainWindowForm &ui = f.ui();
    // Index 3 is the Historical tab, whose widgets these tests use.
    ui.tabWidget->setCurrentIndex(3);

    // Save, save as and print ask nothing: the scripted answerer fails on any dialog.
    ui.buttonSaveHistorical->click();
    ui.buttonSaveHistoricalAs->click();
    ui.buttonPrintHistorical->click();

    // List selection reacts to mouse events on the viewport, so the press and release go to the
    // viewport at the centre of row 4.
    QListWidget *list = ui.listWidget_2;
    QTest::mousePress(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(3)).center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(3)).center());
    // Clicking page buttons with no file loaded still leaves them checked.
    for (QPushButton *button : {ui.label_list_widget_4, ui.label_list_widget_2_num}) {
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
    }
    // With nothing loaded, neither the list row nor the buttons move the page off 1, and every
    // page frame stays hidden.
    QCOMPARE(window.windowState().historicalPage, 1);
    for (QFrame *frame : pageFrames())
        QVERIFY(frame->isHidden());
    QVERIFY(ui.label_historic_serial_number->isHidden());
    QVERIFY(!ui.commentsHistorics->isEnabled());
    // No dialog of any kind was opened. The commands and page controls above do nothing without a
    // file.
    QVERIFY(f.dialogs.calls.isEmpty());
}

void TestHistorical::openShowsHeaderOnPageOne() {
    const QString file = statisticsFile(QStringLiteral("m1.sts"));
    openWith(file);
    MainWindowForm &ui = f.ui();

    // Opening a file without problems asks exactly one question: the file to open.
    QCOMPARE(f.dialogs.calls.size(), 1);
    const ScriptedDialogs::Call &call = f.dialogs.calls.first();
    QCOMPARE(call.title, QStringLiteral("Select a Statistics File"));
    QCOMPARE(call.filter, QStringLiteral("Statistics files (*.sts)"));
    QCOMPARE(call.folder, DocumentFolders::folderPath(DocumentKind::Historical));

    // The record keeps the full path, while the label shows only the file name.
    QCOMPARE(record()->path(), file);
    QCOMPARE(ui.label_historical_name->text(), QStringLiteral("m1.sts"));
    // The comment stored in the fixture fills the editor, and the editor is enabled once a file is
    // loaded.
    QCOMPARE(ui.commentsHistorics->toPlainText(), QStringLiteral("Checked after the E5 service"));
    QVERIFY(ui.commentsHistorics->isEnabled());
    const QList<QPair<QLabel *, QString>> labels = {
        {ui.label_historic_serial_number, QStringLiteral("SN-4711")},
        {ui.label_historic_model, QStringLiteral("WX-80 Pro")},
        {ui.label_historic_date, QStringLiteral("2026/11/30")},
        {ui.label_historic_time, QStringLiteral("17:45:09")},
        {ui.label_historic_warming_type, QStringLiteral("ELECTRIC")},
        {ui.label_historic_operation_mode, QStringLiteral("Sanitary")},
        {ui.label_historic_sw_version, QStringLiteral("3.2.1")},
        {ui.label_historic_start_date, QStringLiteral("2020/02/29")},
    };
    for (const auto &label : labels) {
        QVERIFY2(label.first->isVisible(), qPrintable(label.first->objectName()));
        QCOMPARE(label.first->text(), label.second);
    }
    // Plain-text format makes strings taken from the file display literally, never as rich text.
    for (QLabel *label :
         {ui.label_historic_serial_number, ui.label_historic_model, ui.label_historic_sw_version})
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(ui.listWidget_2->styleSheet().contains(
        QStringLiteral("::item:selected{background-image: "
                       "url(:/Historic/04Historico/botonHistorico_2.png);color: black;}")));
    // A fresh open always shows the first page.
    verifyPage(1);
}

void TestHistorical::cells_data() {
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");

    // celsius defaults to true, so only the Fahrenheit rows pass it explicitly.
    const auto row = [](const char *name, const char *table, int row, const QStringList &texts,
                        bool celsius = true) {
        QTest::newRow(name) << celsius << QString::fromLatin1(table) << row << texts;
    };
    row("first error", "errorsTable", 0, {"E5 Fill error", "2026/11/28", "08:15:00"});
    row("third error", "errorsTable", 2, {"E28 Pressure sensor error", "2026/11/30", "17:40:12"});
    // The fixture holds three errors. Rows 3 to 19 exist but show empty cells.
    row("no fourth error", "errorsTable", 3, {"", "", ""});
    row("last error row", "errorsTable", 19, {"", "", ""});
    // In the outputs table, column 1 is the partial counter, equal to the position in the fixture,
    // and column 2 is the total, 1000 plus the position.
    row("hot water", "individual_output_Table", 0, {"Hot water", "1", "1001"});
    row("inverter run", "individual_output_Table", 6, {"Inverter - RUN/STOP", "7", "1007"});
    // The table order differs from the counter order. Dose 3, counter 19, follows Dose 2, and the
    // hot- and cold-water doses, counters 17 and 18, come after Dose 14 at rows 28 and 29.
    row("dose 2", "individual_output_Table", 15, {"Dose 2", "16", "1016"});
    row("dose 3", "individual_output_Table", 16, {"Dose 3", "19", "1019"});
    row("dose 14", "individual_output_Table", 27, {"Dose 14", "30", "1030"});
    row("dose hot water", "individual_output_Table", 28, {"Dose hot water", "17", "1017"});
    row("dose cold water", "individual_output_Table", 29, {"Dose cold water", "18", "1018"});
    row("T1 fill", "individual_output_Table", 30, {"T1 fill", "31", "1031"});
    row("back inflation", "individual_output_Table", 37, {"Back Basculation", "38", "1038"});
    // The error table adds code and name columns before the partial and total counters. For E1
    // those counters are 1 and 101.
    row("E1", "num_errors_table", 0, {"E1", "Power failure error", "1", "101"});
    row("E5", "num_errors_table", 4, {"E5", "Fill error", "5", "105"});
    row("E14", "num_errors_table", 13, {"E14", "Basculation error", "14", "114"});
    row("E30", "num_errors_table", 29, {"E30", "Internal door error", "30", "130"});
    // Partial -61 and 7265 minutes, -59 and 125, 60 and 59.
    row("total time", "working_times_table", 0,
        {"Total working time accumulated", "-1 hours", "121 hours"});
    // The hours are minutes divided by 60 and truncated toward zero, so -61 gives -1, -59 gives 0
    // and 60 gives 1.
    row("washing time", "working_times_table", 1,
        {"Washing working time accumulated", "0 hours", "2 hours"});
    row("spinning time", "working_times_table", 2,
        {"Spinning working time accumulated", "1 hours", "0 hours"});
    row("no fourth time", "working_times_table", 3, {"", "", ""});
    row("temperature C", "max_values_table", 0,
        {"Maximum temperature value registered", "37 " + degrees("C"), "85 " + degrees("C")});
    // In Fahrenheit, 37 becomes 98 (37 × 9 / 5 + 32 = 98.6, shown as 98) and 85 becomes 185.
    row("temperature F", "max_values_table", 0,
        {"Maximum temperature value registered", "98 " + degrees("F"), "185 " + degrees("F")},
        false);
    // Level and speed carry their own units and do not change with the temperature setting.
    row("level F", "max_values_table", 1, {"Maximum level value registered", "120 mm", "350 mm"},
        false);
    row("speed", "max_values_table", 2, {"Maximum speed value registered", "800 rpm", "1000 rpm"});
    row("no fourth maximum", "max_values_table", 19, {"", "", ""});
}

void TestHistorical::cells() {
    QFETCH(bool, celsius);
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(QStringList, texts);

    openWith(statisticsFile(QStringLiteral("m1.sts")), celsius);
    QTableWidget *shown = this->table(table);
    QVERIFY(shown);
    QStringList cells;
    for (int column = 0; column < shown->columnCount(); ++column)
        cells << shown->item(row, column)->text();
    QCOMPARE(cells, texts);
}

void TestHistorical::cellLooks_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("widths");

    // The fixed twenty-row tables show blank rows past their data. The outputs and error-count
    // tables have one row per counter: 38 and 30.
    QTest::newRow("errors") << "errorsTable" << 20 << QList<int> {390, 101, 100};
    QTest::newRow("outputs") << "individual_output_Table" << 38 << QList<int> {390, 101, 100};
    QTest::newRow("error counts") << "num_errors_table" << 30 << QList<int> {77, 313, 101, 100};
    QTest::newRow("working times") << "working_times_table" << 20 << QList<int> {390, 101, 100};
    QTest::newRow("maxima") << "max_values_table" << 20 << QList<int> {390, 101, 100};
}

void TestHistorical::cellLooks() {
    QFETCH(QString, table);
    QFETCH(int, rows);
    QFETCH(QList<int>, widths);

    openWith(statisticsFile(QStringLiteral("m1.sts")));
    QTableWidget *shown = this->table(table);
    QCOMPARE(shown->rowCount(), rows);
    QCOMPARE(shown->columnCount(), widths.size());
    QCOMPARE(shown->selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(shown->verticalHeader()->isHidden());
    QVERIFY(shown->horizontalHeader()->isHidden());
    for (int column = 0; column < widths.size(); ++column)
        QCOMPARE(shown->columnWidth(column), widths[column]);

    // The twenty-row tables sum to 516 pixels. The longer tables use 26 pixels a row, so 38 rows
    // give 988 and 30 rows give 780.
    int height = 0;
    for (int row = 0; row < rows; ++row) {
        height += shown->rowHeight(row);
        // Rows alternate backgrounds, starting with #333333 on row 0.
        const QColor background(row % 2 == 0 ? "#333333" : "#141414");
        for (int column = 0; column < widths.size(); ++column) {
            const QTableWidgetItem *item = shown->item(row, column);
            QVERIFY(item);
            QVERIFY(!(item->flags() & Qt::ItemIsEditable));
            QCOMPARE(item->background().color(), background);
            // The first column of the three-column tables is only vertically centred, which leaves
            // it on the left. The four-column error table centres every column, including the
            // codes.
            const int alignment
                = column == 0 && widths.size() == 3 ? int(Qt::AlignVCenter) : int(Qt::AlignCenter);
            QCOMPARE(item->textAlignment(), alignment);
        }
    }
    // Twenty rows fill the table's 520 pixels without a scroll bar.
    QCOMPARE(height, rows == 20 ? 516 : rows * 26);
}

void TestHistorical::warmingAndMode_data() {
    QTest::addColumn<int>("warming");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("warmingText");
    QTest::addColumn<QString>("modeText");

    // Warming 0 shows nothing, and 1 to 3 show ELECTRIC, STEAM and HOT WATER. Mode 0 to 3 shows
    // Factory, OPL, Self Service and Sanitary.
    QTest::newRow("none, factory") << 0 << 0 << ""
                                   << "Factory";
    QTest::newRow("electric, OPL") << 1 << 1 << "ELECTRIC"
                                   << "OPL";
    QTest::newRow("vapour, self service") << 2 << 2 << "STEAM"
                                          << "Self Service";
    QTest::newRow("hot water, sanitary") << 3 << 3 << "HOT WATER"
                                         << "Sanitary";
    // Values out of range show no warming type and fall back to OPL, the same text as mode 1.
    QTest::newRow("unknown values") << 7 << 9 << ""
                                    << "OPL";
    QTest::newRow("negative values") << -1 << -1 << ""
                                     << "OPL";
}

void TestHistorical::warmingAndMode() {
    QFETCH(int, warming);
    QFETCH(int, mode);
    QFETCH(QString, warmingText);
    QFETCH(QString, modeText);

    openWith(statisticsFile(QStringLiteral("m1.sts")));
    // The setters change only the record. Without the repaint the labels would keep the file's
    // values.
    record()->setWarmingType(warming);
    record()->setMode(mode);
    repaint();
    QCOMPARE(f.ui().label_historic_warming_type->text(), warmingText);
    QCOMPARE(f.ui().label_historic_operation_mode->text(), modeText);
}

void TestHistorical::manyErrors() {
    const QString file = statisticsFile(QStringLiteral("many.sts"), [](QByteArray &bytes) {
        QByteArray errors;
        // Builds 25 error elements. The three uses of %1 get the same two-digit number, so i = 7
        // gives the date "2026/01/07", the time "10:00:07" and the text "Error 07".
        for (int i = 1; i <= 25; ++i)
            errors
                += QStringLiteral("<error date=\"2026/01/%1\" time=\"10:00:%1\">Error %1</error>")
                       .arg(i, 2, 10, QLatin1Char('0'))
                       .toUtf8();
        // The inner text of the errors element is replaced by the generated list, and both tags
        // are kept.
        const int start = bytes.indexOf("<errors>") + int(qstrlen("<errors>"));
        bytes = bytes.left(start) + errors + bytes.mid(bytes.indexOf("</errors>"));
    });
    openWith(file);
    QTableWidget *errors = table(QStringLiteral("errorsTable"));
    // The table stays at 20 rows and shows the first 20 errors in file order.
    QCOMPARE(errors->rowCount(), 20);
    QCOMPARE(errors->item(0, 0)->text(), QStringLiteral("Error 01"));
    QCOMPARE(errors->item(19, 0)->text(), QStringLiteral("Error 20"));
    QCOMPARE(errors->item(19, 1)->text(), QStringLiteral("2026/01/20"));
    QCOMPARE(errors->item(19, 2)->text(), QStringLiteral("10:00:20"));

    // The print lists every error, in the order of the file.
    const QString text = printed();
    const QString heading = QStringLiteral("\nLast errors ocurred:\n");
    // Everything after the heading, one error per line. The print's final newline leaves an empty
    // last element, which is taken off next.
    QStringList lines = text.mid(text.indexOf(heading) + heading.size()).split('\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), 25);
    for (int i = 1; i <= 25; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(lines[i - 1],
                 QStringLiteral("Error: Error %1. Date: 2026/01/%1. Time: 10:00:%1.").arg(n));
    }
}

void TestHistorical::refillFollowsTheUnit() {
    openWith(statisticsFile(QStringLiteral("m1.sts")));
    // Open page four first. The repaint after the unit change brings the tab back to page one,
    // which the last check expects.
    f.ui().label_list_widget_4->click();

    // A snapshot of every table cell and every label in the tab, each tagged with its object name
    // and position, so any change shows up in a line-by-line comparison.
    const auto texts = [this] {
        QStringList all;
        for (QTableWidget *shown : f.ui().tab_4->findChildren<QTableWidget *>()) {
            for (int row = 0; row < shown->rowCount(); ++row)
                for (int column = 0; column < shown->columnCount(); ++column)
                    all << shown->objectName() + QString(" %1 %2 ").arg(row).arg(column)
                            + shown->item(row, column)->text();
        }
        for (QLabel *label : f.ui().tab_4->findChildren<QLabel *>())
            all << label->objectName() + ' ' + label->text();
        return all;
    };
    const QStringList before = texts();
    // Changes the unit on the window's settings object directly and then repaints, as a settings
    // change would.
    WindowTest::settings(*f.window)->setTempCelsius(false);
    repaint();
    const QStringList after = texts();

    QStringList changed;
    for (int i = 0; i < after.size(); ++i) {
        // value(i) yields an empty string past the end of before, so extra lines would also count
        // as changed.
        if (after[i] != before.value(i))
            changed << after[i];
    }
    // Only the two maximum-temperature cells change: 37 and 85 °C become 98 and 185 °F.
    QCOMPARE(changed,
             QStringList({"max_values_table 0 1 98 " + degrees("F"),
                          "max_values_table 0 2 185 " + degrees("F")}));
    // The record itself stays in Celsius. Conversion happens only when painting.
    QCOMPARE(record()->total()->maxTemperatureValue(), 85);
    verifyPage(1);
}

void TestHistorical::missingCounterBlock_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<int>("zeroColumn");
    QTest::addColumn<QString>("otherColumn");
    QTest::addColumn<QString>("printedLine");

    // The other column shows the hot-water output of the block that is there.
    QTest::newRow("no partial") << "partial" << 1 << "1001"
                                << "Error E30 registered 130 times.";
    // The print reads only totals: without the total block E30 prints 0, and without the partial
    // block it still prints 130.
    QTest::newRow("no total") << "total" << 2 << "1"
                              << "Error E30 registered 0 times.";
}

void TestHistorical::missingCounterBlock() {
    QFETCH(QString, block);
    QFETCH(int, zeroColumn);
    QFETCH(QString, otherColumn);
    QFETCH(QString, printedLine);

    const QString file = statisticsFile(QStringLiteral("m1.sts"), [&block](QByteArray &bytes) {
        // Cuts from the block's opening tag to the end of its closing tag, leaving the rest of the
        // file intact.
        const int start = bytes.indexOf("<" + block.toLatin1() + ">");
        const QByteArray close = "</" + block.toLatin1() + ">";
        bytes.remove(start, bytes.indexOf(close) + close.size() - start);
    });
    openWith(file);
    QTableWidget *outputs = table(QStringLiteral("individual_output_Table"));
    // Column 1 is partial and column 2 is total, so 3 - zeroColumn is the other counter column of
    // the pair.
    QCOMPARE(outputs->item(0, zeroColumn)->text(), QStringLiteral("0"));
    QCOMPARE(outputs->item(0, 3 - zeroColumn)->text(), otherColumn);
    // With the block gone, its maximum temperature reads 0 °C.
    QCOMPARE(table(QStringLiteral("max_values_table"))->item(0, zeroColumn)->text(),
             "0 " + degrees("C"));
    // The code and name columns shift this table's counters one column to the right. Row 29 is
    // E30.
    QCOMPARE(table(QStringLiteral("num_errors_table"))->item(29, zeroColumn + 1)->text(),
             QStringLiteral("0"));
    QVERIFY(printed().split('\n').contains(printedLine));
}

void TestHistorical::pageSelection_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");

    // Each page can be chosen three ways: its list row, named from 0, and its text and number
    // buttons, whose object-name patterns are filled with the page number.
    for (int page = 1; page <= 5; ++page) {
        QTest::addRow("row %d", page - 1) << "row" << page;
        QTest::addRow("text button %d", page) << "label_list_widget_%1" << page;
        QTest::addRow("number button %d", page) << "label_list_widget_%1_num" << page;
    }
}

void TestHistorical::pageSelection() {
    QFETCH(QString, control);
    QFETCH(int, page);

    openWith(statisticsFile(QStringLiteral("m1.sts")));
    MainWindowForm &ui = f.ui();
    // Start away from the page, so that every look has to change.
    (page == 2 ? ui.label_list_widget_3 : ui.label_list_widget_2)->click();
    if (control == QLatin1String("row")) {
        QListWidget *list = ui.listWidget_2;
        const QPoint point = list->visualItemRect(list->item(page - 1)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, point);
    } else {
        // arg fills the pattern, so page 3 with the number control looks up
        // label_list_widget_3_num.
        auto *button = f.window->findChild<QPushButton *>(control.arg(page));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    verifyPage(page);
}

void TestHistorical::comments() {
    const QString longComment = QString(150, QLatin1Char('c'));
    const QString file = statisticsFile(QStringLiteral("m1.sts"), [&](QByteArray &bytes) {
        bytes.replace("Checked after the E5 service", longComment.toLatin1());
    });
    openWith(file);
    QTextEdit *editor = f.ui().commentsHistorics;
    // A stored comment longer than 120 characters is shown in full at first.
    QCOMPARE(editor->toPlainText(), longComment);

    // Typing into a text already over the limit is refused: both the editor and the record keep
    // the 150 characters.
    QTest::keyClicks(editor, QStringLiteral("x"));
    QCOMPARE(editor->toPlainText(), longComment);
    QCOMPARE(record()->comments(), longComment);

    editor->setPlainText(QString(120, QLatin1Char('k')));
    QCOMPARE(record()->comments(), QString(120, QLatin1Char('k')));
    // Text over 120 characters is cut back to 120 in the editor, and the record follows the
    // editor.
    editor->setPlainText(QString(121, QLatin1Char('k')));
    QCOMPARE(editor->toPlainText(), QString(120, QLatin1Char('k')));
    QCOMPARE(record()->comments(), QString(120, QLatin1Char('k')));
}

void TestHistorical::saveWritesInPlace() {
    const QString file = statisticsFile(QStringLiteral("m1.sts"));
    // openWith queues only the open answer, so a save that asked anything would fail the scripted
    // answerer.
    openWith(file);
    f.ui().label_list_widget_4->click();
    f.ui().commentsHistorics->setPlainText(QStringLiteral("After the door repair"));
    f.ui().buttonSaveHistorical->click();

    // Reads the written file back independently of the window. The unique_ptr owns the record that
    // is returned.
    std::unique_ptr<HistoricalRecord> saved(FileManager().readHistorical(file));
    QCOMPARE(saved->comments(), QStringLiteral("After the door repair"));
    // Times are saved as minutes (7265 in total, -61 partial), not as the hours shown in the tab.
    QCOMPARE(saved->total()->workingTimeTotal(), 7265);
    QCOMPARE(saved->partial()->workingTimeTotal(), -61);
    QCOMPARE(saved->errors().size(), 3);
    // Saving in place leaves the tab as it was.
    verifyPage(4);
}

void TestHistorical::failedSaves_data() {
    QTest::addColumn<bool>("newName");
    QTest::newRow("save") << false;
    QTest::newRow("save as") << true;
}

void TestHistorical::failedSaves() {
    QFETCH(bool, newName);
    const QString file = statisticsFile(QStringLiteral("m1.sts"));
    openWith(file);
    if (newName) {
        // The target's folder does not exist, so writing there fails.
        f.dialogs.answerSaveFile(f.work + QStringLiteral("/missing/m2.sts"));
    } else {
        // The file's folder is gone: nothing can be written there.
        QVERIFY(QDir(DocumentFolders::folderPath(DocumentKind::Historical)).removeRecursively());
    }
    // The same warning is expected on both paths, queued after any save-file answer.
    f.dialogs.answerWarning();
    (newName ? f.ui().buttonSaveHistoricalAs : f.ui().buttonSaveHistorical)->click();

    QCOMPARE(f.dialogs.calls.last().title, QStringLiteral("Warning"));
    QCOMPARE(f.dialogs.calls.last().text, QStringLiteral("The file could not be saved."));
    // After a failed save, the record keeps its old path and the name label is unchanged.
    QCOMPARE(record()->path(), file);
    QCOMPARE(f.ui().label_historical_name->text(), QStringLiteral("m1.sts"));
}

void TestHistorical::saveAsReturnsToPageOne() {
    openWith(statisticsFile(QStringLiteral("m1.sts")));
    f.ui().label_list_widget_4_num->click();
    verifyPage(4);

    const QString renamed
        = WindowFixture::documentPath(DocumentKind::Historical, QStringLiteral("renamed.sts"));
    f.dialogs.answerSaveFile(renamed);
    f.ui().buttonSaveHistoricalAs->click();

    const ScriptedDialogs::Call &call = f.dialogs.calls.last();
    QCOMPARE(call.title, QStringLiteral("Save as..."));
    // The save filter says "file", while the open filter in openShowsHeaderOnPageOne says "files".
    // The exact texts are compared.
    QCOMPARE(call.filter, QStringLiteral("Statistics file (*.sts)"));
    QCOMPARE(call.folder, DocumentFolders::folderPath(DocumentKind::Historical));
    QCOMPARE(record()->path(), renamed);
    QCOMPARE(f.ui().label_historical_name->text(), QStringLiteral("renamed.sts"));
    std::unique_ptr<HistoricalRecord> saved(FileManager().readHistorical(renamed));
    QCOMPARE(saved->serialNumber(), QStringLiteral("SN-4711"));
    // Unlike a plain save, save as returns the tab to page one.
    verifyPage(1);
}

void TestHistorical::partlyReadFileIsSavedUnderNewName() {
    const QString file = statisticsFile(QStringLiteral("cut.sts"), [](QByteArray &bytes) {
        // Cutting at <E10> lets E1 to E9 be read. E10 and everything after it stay at zero.
        bytes.truncate(bytes.indexOf("<E10>"));
    });
    // Kept so the check after the save can show the cut file was never overwritten.
    const QByteArray cut = WindowFixture::fileBytes(file);
    // The third argument queues the answer to the read warning.
    openWith(file, true, true);

    // Shown as far as it was read, with one warning.
    QCOMPARE(f.dialogs.calls.size(), 2);
    QCOMPARE(f.dialogs.calls.last().text, QStringLiteral("The file could not be read in full."));
    QCOMPARE(f.ui().label_historic_serial_number->text(), QStringLiteral("SN-4711"));
    // Row 8 is E9 with its total of 109. Row 9 is E10, which was not read and shows 0.
    QCOMPARE(table(QStringLiteral("num_errors_table"))->item(8, 3)->text(), QStringLiteral("109"));
    QCOMPARE(table(QStringLiteral("num_errors_table"))->item(9, 3)->text(), QStringLiteral("0"));

    // Save asks for a name and leaves the cut file as it was.
    const QString whole
        = WindowFixture::documentPath(DocumentKind::Historical, QStringLiteral("whole.sts"));
    f.dialogs.answerSaveFile(whole);
    // A file that was not read in full is never saved over. Save asks for a new name instead.
    f.ui().buttonSaveHistorical->click();
    QCOMPARE(f.dialogs.calls.last().kind, ScriptedDialogs::SaveFile);
    QCOMPARE(WindowFixture::fileBytes(file), cut);
    QCOMPARE(f.ui().label_historical_name->text(), QStringLiteral("whole.sts"));

    // The new file is whole: the next save writes it in place.
    f.ui().commentsHistorics->setPlainText(QStringLiteral("second"));
    f.ui().buttonSaveHistorical->click();
    // Three calls: open, warning and the first save's file dialog. The second save added none.
    QCOMPARE(f.dialogs.calls.size(), 3);
    std::unique_ptr<HistoricalRecord> saved(FileManager().readHistorical(whole));
    QCOMPARE(saved->comments(), QStringLiteral("second"));
}

void TestHistorical::unopenableFile() {
    // The file does not exist. This gives the same warning as a partly read file.
    openWith(WindowFixture::documentPath(DocumentKind::Historical, QStringLiteral("none.sts")),
             true, true);
    MainWindowForm &ui = f.ui();
    QCOMPARE(f.dialogs.calls.last().text, QStringLiteral("The file could not be read in full."));
    QVERIFY(record()->path().isEmpty());
    QCOMPARE(ui.label_historical_name->text(), QString());
    QCOMPARE(ui.label_historic_serial_number->text(), QString());
    QCOMPARE(ui.label_historic_date->text(), QString());
    QCOMPARE(ui.label_historic_warming_type->text(), QString());
    // With nothing read, the labels are empty. The mode reads OPL and the working time 0 hours,
    // and the first page frame is shown, which nothingLoaded never does.
    QCOMPARE(ui.label_historic_operation_mode->text(), QStringLiteral("OPL"));
    QVERIFY(ui.commentsHistorics->isEnabled());
    QCOMPARE(table(QStringLiteral("errorsTable"))->item(0, 0)->text(), QString());
    QCOMPARE(table(QStringLiteral("working_times_table"))->item(0, 2)->text(),
             QStringLiteral("0 hours"));
    QVERIFY(!ui.frame_errors->isHidden());

    // Nothing to save, print or page through.
    const int calls = f.dialogs.calls.size();
    ui.buttonSaveHistorical->click();
    ui.buttonSaveHistoricalAs->click();
    ui.buttonPrintHistorical->click();
    QTest::mouseClick(ui.label_list_widget_3, Qt::LeftButton);
    // With no path loaded, the commands asked nothing and the page button did not change the page.
    QCOMPARE(f.dialogs.calls.size(), calls);
    QCOMPARE(f.window->windowState().historicalPage, 1);
}

void TestHistorical::printedText() {
    openWith(statisticsFile(QStringLiteral("m1.sts")));
    // The composed text must match the expected print exactly, character for character.
    QCOMPARE(printed(), expectedPrint());

    const QString pdf = f.work + QStringLiteral("/statistics.pdf");
    // The scripted print dialog answers with a PDF path, so the print lands in the work folder.
    f.dialogs.answerPrint(pdf);
    f.ui().buttonPrintHistorical->click();
    QCOMPARE(f.dialogs.calls.last().kind, ScriptedDialogs::Print);
    QCOMPARE(f.dialogs.calls.last().title, QStringLiteral("Print Statistics data"));

    // The PDF holds every line, on numbered pages; its text extraction keeps no runs of blanks
    // and shows the ligature of "fi".
    QString onPaper = WindowFixture::pdfText(pdf);
    // The extracted text holds two form feeds. Each comes after a line with the page number, which
    // the next line strips along with the break.
    QCOMPARE(onPaper.count(QLatin1Char('\f')), 2);
    onPaper.replace(QRegularExpression(QStringLiteral("\\n\\d+\\n\\n\\f")), QStringLiteral("\n"));
    onPaper.replace(QChar(0xFB01), QStringLiteral("fi"));
    // simplified collapses runs of whitespace on both sides, so only the words and their order are
    // compared.
    QCOMPARE(onPaper.simplified(), expectedPrint().simplified());
}

void TestHistorical::printedVariants_data() {
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<bool>("selfService");
    QTest::addColumn<int>("warming");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<QStringList>("lines");

    const QString notSelf = QStringLiteral("Washing Machine not in Self Service mode");
    // For printing, warming type 0 and unknown values print "Hot water", as type 3 does, while the
    // tab shows nothing for them.
    QTest::newRow("no warming type")
        << true << false << 0 << 37
        << QStringList {notSelf, "Warming type: Hot water",
                        "Maximum temperature value registered: 37  " + degrees("C")};
    QTest::newRow("electric, Fahrenheit")
        << false << true << 1 << 37
        << QStringList {"Washing Machine in Self Service mode", "Warming type: Electric",
                        "Maximum temperature value registered: 98  " + degrees("F")};
    QTest::newRow("vapour") << true << false << 2 << 85
                            << QStringList {notSelf, "Warming type: Steam",
                                            "Maximum temperature value registered: 85  "
                                                + degrees("C")};
    QTest::newRow("hot water") << false << false << 3 << 85
                               << QStringList {notSelf, "Warming type: Hot water",
                                               "Maximum temperature value registered: 185  "
                                                   + degrees("F")};
    // An unconverted negative value prints with its sign: -40 stays -40 in Celsius.
    QTest::newRow("unknown warming type") << true << false << 7 << -40
                                          << QStringList {notSelf, "Warming type: Hot water",
                                                          "Maximum temperature value registered: "
                                                          "-40  "
                                                              + degrees("C")};
}

void TestHistorical::printedVariants() {
    QFETCH(bool, celsius);
    QFETCH(bool, selfService);
    QFETCH(int, warming);
    QFETCH(int, temperature);
    QFETCH(QStringList, lines);

    openWith(statisticsFile(QStringLiteral("m1.sts")), celsius);
    // The print reads the record directly, so no repaint is needed after these setters.
    record()->setSelfService(selfService);
    record()->setWarmingType(warming);
    record()->total()->setMaxTemperatureValue(temperature);
    const QStringList printedLines = printed().split('\n');
    QCOMPARE(printedLines.at(6), lines.at(0));
    QCOMPARE(printedLines.at(7), lines.at(1));
    QCOMPARE(printedLines.at(13), lines.at(2));
}

void TestHistorical::printedFormats() {
    openWith(statisticsFile(QStringLiteral("m1.sts")));
    QTextDocument document;
    WindowTest::composeHistoricalPrint(*f.window, &document);

    const QStringList headings
        = {QStringLiteral("The individual outputs have been activated these number of times:"),
           QStringLiteral("Last errors ocurred:")};
    int blocks = 0;
    // Only non-empty paragraphs count. The first one is the title.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue;
        ++blocks;
        // Only the first fragment's format is checked, which covers lines with a single format.
        const QTextCharFormat format = block.begin().fragment().charFormat();
        const bool title = blocks == 1;
        const bool heading = headings.contains(block.text());
        QCOMPARE(format.fontWeight(), title || heading ? int(QFont::Bold) : int(QFont::Normal));
        QCOMPARE(format.fontPointSize(), title ? 14.0 : 8.0);
        // The document's own font and colour.
        QVERIFY(!format.hasProperty(QTextFormat::FontFamily));
        QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(block.blockFormat().alignment(), Qt::AlignLeft);
    }
    // Title, 8 machine lines, 3 + 3 + 30 counters, 38 outputs, 3 errors and 2 headings.
    QCOMPARE(blocks, 1 + 8 + 36 + 38 + 3 + 2);
}

void TestHistorical::printOnlyTotals() {
    openWith(statisticsFile(QStringLiteral("m1.sts")));
    const QString before = printed();
    // Changes to partial counters do not reach the print.
    record()->partial()->setE5(999);
    record()->partial()->setOutputCoin(999);
    record()->partial()->setWorkingTimeTotal(999);
    QCOMPARE(printed(), before);
    record()->total()->setOutputCoin(999);
    // Coin is counter 14, so its total changes from 1014 to the new 999.
    QVERIFY(printed().contains(QStringLiteral("\nCoin: 999\n")));
}

void TestHistorical::printCancelled() {
    openWith(statisticsFile(QStringLiteral("m1.sts")));
    // An empty answer stands for cancelling the print dialog.
    f.dialogs.answerPrint(QString());
    f.ui().buttonPrintHistorical->click();
    QCOMPARE(f.dialogs.calls.last().kind, ScriptedDialogs::Print);
    // Cancelling writes no PDF into the work folder.
    QVERIFY(QDir(f.work).entryList(QStringList {QStringLiteral("*.pdf")}).isEmpty());
}

// QTEST_MAIN provides main. The moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TestHistorical)
#include "tst_historical.moc"
