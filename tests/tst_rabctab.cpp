// The R.A.B.C. tab driven through the real window: open, display, graph toggles, comments, save,
// save as, printing, and the chart's document object on its own.
#include "qcpdocumentobject.h"
#include "tablepages.h"
#include "windowtest.h"

#include <qcustomplot.h>

#include <QImage>
#include <QPainter>
#include <QTextTable>

#include <climits>

namespace {

// A phase start (phase != 0) or a sample.
struct Entry
{
    // Zero makes the entry a sample; any other value makes it a phase start, and every marker in
    // these tests leaves level and temperature at zero.
    int phase;
    int level;
    int temperature;
};

// The run of the tests: a phase marker first, markers between samples.
const QList<Entry> runEntries = {
    {1, 0, 0}, {0, 10, 20}, {0, 35, 37}, {2, 0, 0}, {3, 0, 0}, {0, -3, 60},
};

// Builds a record with fixed header fields and one RabcEntry per given entry, in order. It writes
// the record into the RABC document folder under fileName and returns the written path, or an
// empty string if the write fails. The default start date and time are the base that the chart
// tests compute their expected keys from.
QString writeRecord(const QString &fileName, const QList<Entry> &entries,
                    const QString &comments = QString(), const QDate &date = QDate(2016, 2, 3),
                    const QTime &time = QTime(7, 5, 9)) {
    RabcRecord record;
    record.setDate(date);
    record.setStartTime(time);
    // The program name holds markup so that the tests can check that the label shows it as literal
    // text and does not render it.
    record.setProgramName(QStringLiteral("Cotton <b>60</b>"));
    record.setWeight(12);
    record.setSerialNumber(QStringLiteral("SN-0042"));
    record.setWashingMachineModel(QStringLiteral("QV-25"));
    record.setWarmingType(2);
    record.setMode(3);
    record.setComments(comments);
    for (const Entry &entry : entries) {
        auto *added = new RabcEntry;
        added->setNumPhase(entry.phase);
        added->setLevel(entry.level);
        added->setTemperature(entry.temperature);
        // Entries are added in list order, so markers and samples keep the order the tests count
        // rows and times by.
        record.addEntry(added);
    }
    // writeRabc is given only the record, so the target file is decided by the path set here, and
    // that path must be set before the write.
    record.setPath(WindowFixture::documentPath(DocumentKind::Rabc, fileName));
    // An empty return looks the same as a cancelled file dialog to openRecord, so a failed write
    // would show up as an open that changed nothing.
    if (!FileManager().writeRabc(&record))
        return QString();
    return record.path();
}

// Cycles through the lowercase alphabet, so a length of 28 gives the letters a to z followed by
// "ab". The text has an exact known length and no whitespace for the comment-limit test.
QString longText(int length) {
    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar('a' + i % 26);
    return text;
}

// Collects the graph's keys in the data container's iteration order, so the result can be compared
// with an expected list in one step.
QVector<double> keys(const QCPGraph *graph) {
    QVector<double> list;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        list.append(it->key);
    return list;
}

// Same walk as keys, but it collects each point's value.
QVector<double> values(const QCPGraph *graph) {
    QVector<double> list;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        list.append(it->value);
    return list;
}

// Seconds since the epoch for a date and time read as local time. This is how the tests compute
// the chart's expected x key for a record's start.
double localSeconds(const QDate &date, const QTime &time) {
    return double(QDateTime(date, time, Qt::LocalTime).toSecsSinceEpoch());
}

// A picture of a red rectangle of the given size.
QPicture redPicture(int width, int height) {
    // The picture only records the painter's commands; no pixels exist until it is replayed with
    // drawPicture.
    QPicture picture;
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, width, height), Qt::red);
    // end() finishes the recording before the picture is returned, so the copy holds the full
    // rectangle.
    painter.end();
    return picture;
}

// Builds a character format that marks an inline object of the plot type and carries the picture
// as a property. This is the input that QCPDocumentObject reads its size and drawing from.
QTextFormat pictureFormat(const QPicture &picture) {
    QTextCharFormat format;
    format.setObjectType(QCPDocumentObject::PlotTextFormat);
    format.setProperty(QCPDocumentObject::PicturePropertyId, QVariant::fromValue(picture));
    return format;
}

// An exact colour match, so antialiased edge pixels do not count as red. The drawing test
// therefore skips a one-pixel band around each edge.
bool isRed(const QImage &image, int x, int y) {
    return image.pixelColor(x, y) == QColor(Qt::red);
}

} // namespace

// Each slot drives the real main window through a WindowFixture. File, warning, save and print
// dialogs are answered from a queue of scripted replies that must be filled before the click that
// raises them.
class TestRabcTab : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole run, before the first test.
    void initTestCase() { WindowFixture::start(); }
    // A fresh fixture setup before every test, paired with the teardown after it, so windows,
    // queued dialog answers and files do not carry over between tests.
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void openShowsRecord_data();
    void openShowsRecord();
    void cancelledOpenChangesNothing();
    void labelsOfUnusualValues_data();
    void labelsOfUnusualValues();
    void startWithoutDateOrTime_data();
    void startWithoutDateOrTime();
    void recordWithoutSamples();
    void secondRecordReplacesFirst();
    void settingsChangeRefills();

    void togglesBeforeAnyRecord();
    void togglesHideAndShow();
    void saveAsShowsBothGraphsAgain();

    void saveWritesInPlace();
    void saveAsWritesNewFile();
    void failedSaveWarns();
    void failedSaveAsKeepsPath();
    void longStoredComment();

    void unreadableFile();
    void partialFileAsksNewName();

    void commandsWithoutRecord();
    void printTableDocument_data();
    void printTableDocument();
    void printTableToPdf();
    void printLongTableToPdf();
    void tablePagesKeepPageRange();
    void printChart();
    void cancelledPrints();

    void documentObjectSize();
    void documentObjectDrawing_data();
    void documentObjectDrawing();

private:
    // warned: the file is expected to be read in part, with the one warning.
    MainWindow &openRecord(const QString &path, bool warned = false);
    MainWindowForm &ui() { return fixture.ui(); }
    // The window's current record. Tests compare it by pointer to tell whether an action replaced
    // it.
    RabcRecord *record() { return WindowTest::rabc(*fixture.window); }
    QCustomPlot *chart() { return ui().chart; }
    // Returns an empty string when the cell has no item, so checks on short or empty tables
    // compare text instead of dereferencing null.
    QString cell(int row, int column) {
        const QTableWidgetItem *item = ui().tableWidget->item(row, column);
        return item ? item->text() : QString();
    }

    // Holds the window under test, the scripted dialogs with their log of calls, and the temporary
    // folder used for PDF output.
    WindowFixture fixture;
};

// Reuses the window if one exists, so opening a second file exercises replacement rather than a
// fresh start. The answers are queued in the order the window asks: the file dialog first, then
// the warning when the read is partial. An empty path scripts a cancelled file dialog.
MainWindow &TestRabcTab::openRecord(const QString &path, bool warned) {
    MainWindow &window = fixture.window ? *fixture.window : fixture.makeWindow();
    fixture.dialogs.answerOpenFile(path);
    if (warned)
        fixture.dialogs.answerWarning();
    // The dialogs come up inside this click, which is why every answer above has to be queued
    // before it.
    QTest::mouseClick(ui().buttonOpenRABC, Qt::LeftButton);
    return window;
}

// Each row gives a unit setting and the temperatures shown for the samples 20, 37 and 60 °C in the
// table. The conversion is multiply by 9, divide by 5 with truncation, and add 32: 20 becomes 68
// and 60 becomes 140.
void TestRabcTab::openShowsRecord_data() {
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QStringList>("temperatures");
    QTest::newRow("Celsius") << true << QStringList {"20", "37", "60"};
    // 37 °F is 333 / 5 truncated plus 32.
    QTest::newRow("Fahrenheit") << false << QStringList {"68", "98", "140"};
}

void TestRabcTab::openShowsRecord() {
    QFETCH(bool, celsius);
    QFETCH(QStringList, temperatures);
    // The first argument selects Celsius; the other two are passed as they stand.
    WindowFixture::writeSettings(celsius, 1, 27);
    const QString path = writeRecord(QStringLiteral("run_17.rabc"), runEntries,
                                     QStringLiteral("line one\n<b>two</b>"));
    openRecord(path);

    // value(0) returns a default Call if no dialog was asked, so a missing dialog fails the
    // comparisons instead of reading out of range.
    const ScriptedDialogs::Call open = fixture.dialogs.calls.value(0);
    QCOMPARE(open.title, QStringLiteral("Select a RABC File"));
    QCOMPARE(open.filter, QStringLiteral("RABC files (*.rabc)"));
    QCOMPARE(open.folder, DocumentFolders::folderPath(DocumentKind::Rabc));
    QVERIFY(QDir(open.folder).exists());

    QCOMPARE(ui().label_rabc_name->text(), QStringLiteral("run_17.rabc"));
    QCOMPARE(ui().commentsRABC->toPlainText(), QStringLiteral("line one\n<b>two</b>"));
    QVERIFY(ui().commentsRABC->isEnabled());
    QCOMPARE(record()->comments(), QStringLiteral("line one\n<b>two</b>"));

    // Phase markers make no rows and take no time.
    QTableWidget *table = ui().tableWidget;
    // The run has six entries, three of them phase markers, so only the three samples become rows.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 3);
    QVERIFY(table->horizontalHeader()->isHidden());
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    const QStringList levels = {"10", "35", "-3"};
    for (int row = 0; row < 3; ++row) {
        // The first column numbers the samples from 1, not by their position among all entries,
        // which would count the markers too.
        QCOMPARE(cell(row, 0), QString::number(row + 1));
        QCOMPARE(cell(row, 1), levels[row]);
        QCOMPARE(cell(row, 2), temperatures[row]);
        // Rows alternate between two dark backgrounds, starting with the darker one on row 0.
        const QColor background(row % 2 == 0 ? "#141414" : "#333333");
        for (int column = 0; column < 3; ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            QCOMPARE(item->background().color(), background);
            // Cells are read only; together with NoSelection the table cannot be edited or
            // selected.
            QVERIFY(!(item->flags() & Qt::ItemIsEditable));
            QCOMPARE(item->foreground().color(),
                     column == 0 ? QColor(128, 128, 128) : QColor("#32ADA5"));
            // The number column is centred only vertically, while the level and temperature
            // columns are centred both ways.
            QCOMPARE(item->textAlignment(), int(column == 0 ? Qt::AlignVCenter : Qt::AlignCenter));
        }
    }
    for (int column = 0; column < 3; ++column)
        QCOMPARE(table->columnWidth(column), 75);

    QVERIFY(!chart()->isHidden());
    QCOMPARE(chart()->graphCount(), 2);
    const double base = localSeconds(QDate(2016, 2, 3), QTime(7, 5, 9));
    // Samples are 15 seconds apart from the record's start. With the markers taking no time, the
    // third sample sits at the start plus 30.
    const QVector<double> times = {base, base + 15, base + 30};
    QCOMPARE(keys(chart()->graph(0)), times);
    QCOMPARE(keys(chart()->graph(1)), times);
    QCOMPARE(values(chart()->graph(0)), (QVector<double> {10, 35, -3}));
    QVector<double> shown;
    for (const QString &temperature : temperatures)
        shown.append(temperature.toDouble());
    // The temperature graph plots the converted values that the table shows, not the stored
    // Celsius ones.
    QCOMPARE(values(chart()->graph(1)), shown);
    QCOMPARE(chart()->graph(0)->name(), QStringLiteral("Level"));
    QCOMPARE(chart()->graph(1)->name(), QStringLiteral("Temperature"));
    QCOMPARE(chart()->graph(0)->pen().color(), QColor(179, 238, 58));
    QCOMPARE(chart()->graph(1)->pen().color(), QColor(238, 64, 0));
    // A width of zero gives a cosmetic pen, one device pixel wide at any zoom.
    QCOMPARE(chart()->graph(0)->pen().widthF(), 0.0);
    QCOMPARE(chart()->graph(0)->scatterStyle().shape(), QCPScatterStyle::ssDisc);
    QCOMPARE(chart()->graph(1)->scatterStyle().shape(), QCPScatterStyle::ssNone);
    // The x range spans exactly from the first sample's key to the last one's, with no margin.
    QCOMPARE(chart()->xAxis->range(), QCPRange(base, base + 30));
    // The y range starts at the lowest value plotted; in both units the level of -3 is below the
    // first temperature (20 or 68), so the lower bound is -3.
    QCOMPARE(chart()->yAxis->range().lower, qMin(-3.0, shown.first()));
    auto ticker = chart()->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
    QVERIFY(ticker);
    QCOMPARE(ticker->dateTimeFormat(), QStringLiteral("hh:mm:ss"));
    QCOMPARE(chart()->xAxis->basePen().color(), QColor(Qt::gray));
    QCOMPARE(chart()->yAxis->tickLabelColor(), QColor(Qt::gray));

    QCOMPARE(ui().label_rabc_serial_number->text(), QStringLiteral("SN-0042"));
    QCOMPARE(ui().label_rabc_model->text(), QStringLiteral("QV-25"));
    QCOMPARE(ui().label_rabc_date->text(), QStringLiteral("2016/02/03"));
    QCOMPARE(ui().label_rabc_time->text(), QStringLiteral("07:05:09"));
    QCOMPARE(ui().label_rabc_program->text(), QStringLiteral("Cotton <b>60</b>"));
    QCOMPARE(ui().label_rabc_program->textFormat(), Qt::PlainText);
    QCOMPARE(ui().label_rabc_weight->text(), QStringLiteral("12"));
    // The English catalogue's word for vapour.
    QCOMPARE(ui().label_rabc_warming_type->text(), QStringLiteral("STEAM"));
    QCOMPARE(ui().label_rabc_operation_mode->text(), QStringLiteral("Sanitary"));
    // Every header label must be visible and set to plain text, so that values read from a file
    // are never rendered as markup.
    for (QLabel *label :
         {ui().label_rabc_serial_number, ui().label_rabc_model, ui().label_rabc_date,
          ui().label_rabc_time, ui().label_rabc_program, ui().label_rabc_weight,
          ui().label_rabc_warming_type, ui().label_rabc_operation_mode}) {
        QVERIFY(!label->isHidden());
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

// A cancelled open must keep the loaded record and its table as they were.
void TestRabcTab::cancelledOpenChangesNothing() {
    openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries));
    const RabcRecord *before = record();
    // An empty path scripts a cancelled file dialog.
    openRecord(QString());
    // Compared by pointer: the record must not even be replaced by an equal copy.
    QCOMPARE(record(), before);
    QCOMPARE(ui().tableWidget->rowCount(), 3);
}

// Warming types outside 1 to 3 show an empty label. Any mode outside 0, 2 and 3 shows "OPL", the
// same text as mode 1, including too large and negative values.
void TestRabcTab::labelsOfUnusualValues_data() {
    QTest::addColumn<int>("warmingType");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("warmingText");
    QTest::addColumn<QString>("modeText");
    QTest::newRow("none, factory") << 0 << 0 << ""
                                   << "Factory";
    QTest::newRow("electric, OPL") << 1 << 1 << "ELECTRIC"
                                   << "OPL";
    QTest::newRow("hot water, self service") << 3 << 2 << "HOT WATER"
                                             << "Self Service";
    QTest::newRow("out of range") << 4 << 7 << ""
                                  << "OPL";
    QTest::newRow("negative") << -1 << -1 << ""
                              << "OPL";
}

void TestRabcTab::labelsOfUnusualValues() {
    QFETCH(int, warmingType);
    QFETCH(int, mode);
    QFETCH(QString, warmingText);
    QFETCH(QString, modeText);
    // The record is loaded normally first. Its fields are then changed directly and the labels
    // repainted, so no file has to hold the unusual values.
    MainWindow &window = openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries));
    record()->setWarmingType(warmingType);
    record()->setMode(mode);
    // A path without any folder is shown whole.
    record()->setPath(QStringLiteral("plain.rabc"));
    // Calls the repaint by name, so paint_RABC_data must stay invokable under exactly this name;
    // otherwise invokeMethod returns false and the test fails.
    QVERIFY(QMetaObject::invokeMethod(&window, "paint_RABC_data"));
    QCOMPARE(ui().label_rabc_name->text(), QStringLiteral("plain.rabc"));
    QCOMPARE(ui().label_rabc_warming_type->text(), warmingText);
    QCOMPARE(ui().label_rabc_operation_mode->text(), modeText);
}

// Each row leaves out the date, the time or both. The label that has a value still shows it, while
// the chart must fall back to its fixed start key.
void TestRabcTab::startWithoutDateOrTime_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("timeText");
    // A date alone would be a valid date-time at midnight: it must not count as a start.
    QTest::newRow("no time") << QDate(2016, 2, 3) << QTime() << "2016/02/03"
                             << "";
    QTest::newRow("no date") << QDate() << QTime(7, 5, 9) << ""
                             << "07:05:09";
    QTest::newRow("neither") << QDate() << QTime() << ""
                             << "";
}

void TestRabcTab::startWithoutDateOrTime() {
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, dateText);
    QFETCH(QString, timeText);
    openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries, QString(), date, time));
    // The start key the chart uses when date or time is missing. Sample spacing still applies from
    // it, giving this value, plus 15, plus 30.
    const double invalid = 4294967295.0;
    QCOMPARE(keys(chart()->graph(0)), (QVector<double> {invalid, invalid + 15, invalid + 30}));
    QCOMPARE(ui().label_rabc_date->text(), dateText);
    QCOMPARE(ui().label_rabc_time->text(), timeText);
}

// A record holding only a phase marker must still leave two graphs, both empty. The axis ranges
// must keep what the previous record set, because empty data gives nothing to rescale to.
void TestRabcTab::recordWithoutSamples() {
    openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries));
    const QCPRange xRange = chart()->xAxis->range();
    const QCPRange yRange = chart()->yAxis->range();
    // One phase marker and no samples.
    openRecord(writeRecord(QStringLiteral("empty.rabc"), {{4, 0, 0}}));
    QCOMPARE(ui().tableWidget->rowCount(), 0);
    QCOMPARE(chart()->graphCount(), 2);
    QVERIFY(chart()->graph(0)->data()->isEmpty());
    QVERIFY(chart()->graph(1)->data()->isEmpty());
    QCOMPARE(chart()->xAxis->range(), xRange);
    QCOMPARE(chart()->yAxis->range(), yRange);
}

// Forty rows are loaded, then a one-sample record. The table, graphs and name label must be
// replaced, not appended to or left with stale rows.
void TestRabcTab::secondRecordReplacesFirst() {
    QList<Entry> many;
    // Sample k has level k and temperature 30 + k, so there are 40 distinct rows.
    for (int k = 0; k < 40; ++k)
        many.append({0, k, 30 + k});
    openRecord(writeRecord(QStringLiteral("large.rabc"), many));
    QCOMPARE(ui().tableWidget->rowCount(), 40);

    openRecord(writeRecord(QStringLiteral("small.rabc"), {{0, 7, 61}}));
    QCOMPARE(ui().label_rabc_name->text(), QStringLiteral("small.rabc"));
    QCOMPARE(ui().tableWidget->rowCount(), 1);
    QCOMPARE(cell(0, 1), QStringLiteral("7"));
    QCOMPARE(chart()->graphCount(), 2);
    const double base = localSeconds(QDate(2016, 2, 3), QTime(7, 5, 9));
    QCOMPARE(keys(chart()->graph(0)), QVector<double> {base});
    QCOMPARE(values(chart()->graph(0)), QVector<double> {7});
    QCOMPARE(values(chart()->graph(1)), QVector<double> {61});
}

// Hides the temperature graph, switches to Fahrenheit and repaints. The stored sample stays at 60
// while table and graph show 140, and the repaint shows the temperature graph again and sets its
// state flag back.
void TestRabcTab::settingsChangeRefills() {
    MainWindow &window = openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries));
    QTest::mouseClick(ui().graphTempButton, Qt::LeftButton);
    // Only the in-memory setting changes; nothing is written to the settings file.
    WindowTest::settings(window)->setTempCelsius(false);
    // What the settings panel's OK runs when the unit changes.
    QVERIFY(QMetaObject::invokeMethod(&window, "paint_RABC_data"));
    QCOMPARE(cell(2, 2), QStringLiteral("140"));
    QCOMPARE(values(chart()->graph(1)).last(), 140.0);
    QCOMPARE(record()->entries().last()->temperature(), 60);
    QVERIFY(chart()->graph(1)->visible());
    QVERIFY(window.windowState().temperatureGraphVisible);
}

// With no record loaded, the toggle buttons must change neither their look nor the visibility
// state, and must create no graphs.
void TestRabcTab::togglesBeforeAnyRecord() {
    MainWindow &window = fixture.makeWindow();
    const QString levelStyle = ui().graphLevelButton->styleSheet();
    const QString tempStyle = ui().graphTempButton->styleSheet();
    QTest::mouseClick(ui().graphLevelButton, Qt::LeftButton);
    QTest::mouseClick(ui().graphTempButton, Qt::LeftButton);
    QCOMPARE(ui().graphLevelButton->styleSheet(), levelStyle);
    QCOMPARE(ui().graphTempButton->styleSheet(), tempStyle);
    QCOMPARE(chart()->graphCount(), 0);
    QVERIFY(window.windowState().levelGraphVisible);
    QVERIFY(window.windowState().temperatureGraphVisible);
}

// The button image ending in _2 means the graph is shown and _1 means it is hidden. Toggling
// changes only visibility and keeps both axis ranges, so a hidden curve does not rescale the
// chart.
void TestRabcTab::togglesHideAndShow() {
    MainWindow &window = openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries));
    QCOMPARE(ui().graphLevelButton->styleSheet(),
             QStringLiteral("background-image: url(:/RABC/03RABC/botonNivel_2.png);"));
    const QCPRange xRange = chart()->xAxis->range();
    const QCPRange yRange = chart()->yAxis->range();

    QTest::mouseClick(ui().graphLevelButton, Qt::LeftButton);
    QVERIFY(!window.windowState().levelGraphVisible);
    QVERIFY(!chart()->graph(0)->visible());
    QVERIFY(chart()->graph(1)->visible());
    QCOMPARE(ui().graphLevelButton->styleSheet(),
             QStringLiteral("background-image: url(:/RABC/03RABC/botonNivel_1.png);"));
    QCOMPARE(chart()->xAxis->range(), xRange);
    QCOMPARE(chart()->yAxis->range(), yRange);

    QTest::mouseClick(ui().graphTempButton, Qt::LeftButton);
    QVERIFY(!window.windowState().temperatureGraphVisible);
    QVERIFY(!chart()->graph(1)->visible());
    QCOMPARE(ui().graphTempButton->styleSheet(),
             QStringLiteral("background-image: url(:/RABC/03RABC/botonTemp_1.png);"));

    QTest::mouseClick(ui().graphLevelButton, Qt::LeftButton);
    QVERIFY(window.windowState().levelGraphVisible);
    QVERIFY(chart()->graph(0)->visible());
    QCOMPARE(ui().graphLevelButton->styleSheet(),
             QStringLiteral("background-image: url(:/RABC/03RABC/botonNivel_2.png);"));
    QCOMPARE(chart()->yAxis->range(), yRange);
}

// After a successful save as, both graphs are shown again even if one was hidden before, and the
// level button returns to its shown image.
void TestRabcTab::saveAsShowsBothGraphsAgain() {
    MainWindow &window = openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries));
    QTest::mouseClick(ui().graphLevelButton, Qt::LeftButton);
    fixture.dialogs.answerSaveFile(
        WindowFixture::documentPath(DocumentKind::Rabc, QStringLiteral("b.rabc")));
    QTest::mouseClick(ui().buttonSaveRABCAs, Qt::LeftButton);
    QVERIFY(window.windowState().levelGraphVisible);
    QVERIFY(chart()->graph(0)->visible());
    QCOMPARE(ui().graphLevelButton->styleSheet(),
             QStringLiteral("background-image: url(:/RABC/03RABC/botonNivel_2.png);"));
}

// The saved file is compared byte for byte with a file written directly from the same entries and
// the new comment. This proves that Save takes the comment from the editor and keeps every other
// field as it was.
void TestRabcTab::saveWritesInPlace() {
    const QString path = writeRecord(QStringLiteral("a.rabc"), runEntries);
    openRecord(path);
    ui().commentsRABC->setPlainText(QStringLiteral("checked"));
    QTest::mouseClick(ui().buttonSaveRABC, Qt::LeftButton);

    // The file now reads as the record with the new comment, and nothing else changed.
    const QString reference
        = writeRecord(QStringLiteral("reference.rabc"), runEntries, QStringLiteral("checked"));
    QCOMPARE(WindowFixture::fileBytes(path), WindowFixture::fileBytes(reference));
    QCOMPARE(ui().label_rabc_name->text(), QStringLiteral("a.rabc"));
}

// First a cancelled save as, which must write nothing and keep the path. Then a real one, after
// which the record points to the copy and the name label follows it.
void TestRabcTab::saveAsWritesNewFile() {
    const QString path = writeRecord(QStringLiteral("a.rabc"), runEntries, QStringLiteral("c"));
    openRecord(path);
    const QString copy = WindowFixture::documentPath(DocumentKind::Rabc, QStringLiteral("b.rabc"));
    fixture.dialogs.answerSaveFile(QString());
    QTest::mouseClick(ui().buttonSaveRABCAs, Qt::LeftButton);
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(record()->path(), path);

    fixture.dialogs.answerSaveFile(copy);
    QTest::mouseClick(ui().buttonSaveRABCAs, Qt::LeftButton);
    const ScriptedDialogs::Call save = fixture.dialogs.calls.last();
    QCOMPARE(save.title, QStringLiteral("Save as..."));
    QCOMPARE(save.filter, QStringLiteral("RABC file (*.rabc)"));
    QCOMPARE(save.folder, DocumentFolders::folderPath(DocumentKind::Rabc));
    QCOMPARE(record()->path(), copy);
    QCOMPARE(ui().label_rabc_name->text(), QStringLiteral("b.rabc"));
    // The copy matches the original once its own file name is swapped back, so the two files
    // differ only where the name appears.
    QCOMPARE(WindowFixture::fileBytes(copy).replace("b.rabc", "a.rabc"),
             WindowFixture::fileBytes(path));
}

// A write that fails must raise the warning and leave the record's path unchanged.
void TestRabcTab::failedSaveWarns() {
    const QString path = writeRecord(QStringLiteral("a.rabc"), runEntries);
    openRecord(path);
    // Where the file stood there is now a folder: the write cannot happen.
    QVERIFY(QFile::remove(path));
    // A folder at the file's path makes any attempt to open it for writing fail.
    QVERIFY(QDir().mkpath(path));
    // Queued before the click, because the warning is asked during the save.
    fixture.dialogs.answerWarning();
    QTest::mouseClick(ui().buttonSaveRABC, Qt::LeftButton);
    QCOMPARE(fixture.dialogs.calls.last().title, QStringLiteral("Warning"));
    QCOMPARE(fixture.dialogs.calls.last().text, QStringLiteral("The file could not be saved."));
    QCOMPARE(record()->path(), path);
}

// Save as onto a name taken by a folder fails. The record's path and the name label must stay on
// the original file.
void TestRabcTab::failedSaveAsKeepsPath() {
    const QString path = writeRecord(QStringLiteral("a.rabc"), runEntries);
    openRecord(path);
    const QString folder
        = WindowFixture::documentPath(DocumentKind::Rabc, QStringLiteral("b.rabc"));
    QVERIFY(QDir().mkpath(folder));
    fixture.dialogs.answerSaveFile(folder);
    fixture.dialogs.answerWarning();
    QTest::mouseClick(ui().buttonSaveRABCAs, Qt::LeftButton);
    QCOMPARE(fixture.dialogs.calls.last().text, QStringLiteral("The file could not be saved."));
    QCOMPARE(record()->path(), path);
    QCOMPARE(ui().label_rabc_name->text(), QStringLiteral("a.rabc"));
    // Save still goes to the old file.
    QTest::mouseClick(ui().buttonSaveRABC, Qt::LeftButton);
}

// The stored comment has 150 characters, more than the 120 the editor accepts from typing. Loading
// shows it whole, but any typed edit that still leaves more than 120 characters is undone back to
// the stored text.
void TestRabcTab::longStoredComment() {
    const QString stored = longText(150);
    const QString path = writeRecord(QStringLiteral("a.rabc"), runEntries, stored);
    openRecord(path);
    QCOMPARE(ui().commentsRABC->toPlainText(), stored);

    // A typed change that leaves more than 120 characters puts the stored text back.
    QTextCursor cursor(ui().commentsRABC->document());
    cursor.movePosition(QTextCursor::End);
    ui().commentsRABC->setTextCursor(cursor);
    // Deleting one character leaves 149, which is still over the limit, so the editor reverts and
    // the record keeps the 150 characters.
    QTest::keyClick(ui().commentsRABC, Qt::Key_Backspace);
    QCOMPARE(ui().commentsRABC->toPlainText(), stored);
    QCOMPARE(record()->comments(), stored);
    QTest::keyClicks(ui().commentsRABC, QStringLiteral("x"));
    QCOMPARE(ui().commentsRABC->toPlainText(), stored);

    // Down to 120 characters the text is taken.
    ui().commentsRABC->setPlainText(stored.left(120));
    QCOMPARE(record()->comments(), stored.left(120));
    QTest::keyClicks(ui().commentsRABC, QStringLiteral("y"));
    QCOMPARE(ui().commentsRABC->toPlainText(), stored.left(120));
    QCOMPARE(record()->comments(), stored.left(120));

    QTest::mouseClick(ui().buttonSaveRABC, Qt::LeftButton);
    // Reading the file back shows that Save wrote the accepted 120-character comment, not the
    // longer stored one.
    std::unique_ptr<RabcRecord> saved(FileManager().readRabc(path));
    QCOMPARE(saved->comments(), stored.left(120));
}

// A file that cannot be read leaves the tab with an empty record: no path, no rows, empty graphs
// and default header labels. Commands on that empty record must stay silent.
void TestRabcTab::unreadableFile() {
    openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries));
    // The second argument queues the warning that the failed read raises.
    openRecord(WindowFixture::documentPath(DocumentKind::Rabc, QStringLiteral("missing.rabc")),
               true);
    QCOMPARE(fixture.dialogs.calls.last().text,
             QStringLiteral("The file could not be read in full."));
    QVERIFY(record()->path().isEmpty());
    QCOMPARE(ui().label_rabc_name->text(), QString());
    QCOMPARE(ui().tableWidget->rowCount(), 0);
    QVERIFY(chart()->graph(0)->data()->isEmpty());
    QCOMPARE(ui().label_rabc_weight->text(), QStringLiteral("0"));
    QCOMPARE(ui().label_rabc_serial_number->text(), QString());
    QCOMPARE(ui().label_rabc_warming_type->text(), QString());
    QCOMPARE(ui().label_rabc_operation_mode->text(), QStringLiteral("OPL"));
    QVERIFY(ui().commentsRABC->isEnabled());

    // Nothing to save, print or toggle: no dialog may open.
    const int calls = fixture.dialogs.calls.size();
    QTest::mouseClick(ui().buttonSaveRABC, Qt::LeftButton);
    QTest::mouseClick(ui().buttonSaveRABCAs, Qt::LeftButton);
    QTest::mouseClick(ui().buttonPrintRABCTable, Qt::LeftButton);
    QTest::mouseClick(ui().buttonPrintRABCGraph, Qt::LeftButton);
    QTest::mouseClick(ui().graphLevelButton, Qt::LeftButton);
    QCOMPARE(fixture.dialogs.calls.size(), calls);
    // The level toggle is ignored without samples, so the graph keeps its visibility.
    QVERIFY(chart()->graph(0)->visible());
}

// A file cut off mid-sample is loaded as far as it reads, with a warning. Because the record is
// incomplete, Save asks for a new name instead of overwriting the damaged original.
void TestRabcTab::partialFileAsksNewName() {
    const QString path = writeRecord(QStringLiteral("a.rabc"), runEntries);
    QByteArray bytes = WindowFixture::fileBytes(path);
    // Cut inside the last sample: the two samples before it are read.
    bytes.truncate(bytes.lastIndexOf("<record"));
    bytes.append("<record level=\"9");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    openRecord(path, true);
    // Two calls: the file dialog and the warning about the partial read.
    QCOMPARE(fixture.dialogs.calls.size(), 2);
    QCOMPARE(fixture.dialogs.calls.last().text,
             QStringLiteral("The file could not be read in full."));
    QCOMPARE(ui().tableWidget->rowCount(), 2);
    // The record still points at the damaged file; only Save's behaviour changes.
    QCOMPARE(record()->path(), path);

    // Save asks for a name; cancelled, nothing is written.
    fixture.dialogs.answerSaveFile(QString());
    QTest::mouseClick(ui().buttonSaveRABC, Qt::LeftButton);
    QCOMPARE(fixture.dialogs.calls.last().kind, ScriptedDialogs::SaveFile);
    QCOMPARE(WindowFixture::fileBytes(path), bytes);

    const QString copy = WindowFixture::documentPath(DocumentKind::Rabc, QStringLiteral("b.rabc"));
    fixture.dialogs.answerSaveFile(copy);
    QTest::mouseClick(ui().buttonSaveRABC, Qt::LeftButton);
    // Saving to the new name leaves the damaged original untouched. The copy holds all five
    // entries that were read: three markers and two samples.
    QCOMPARE(WindowFixture::fileBytes(path), bytes);
    std::unique_ptr<RabcRecord> saved(FileManager().readRabc(copy));
    QCOMPARE(saved->entries().size(), 5);

    // The copy is whole: Save now writes it in place without asking.
    const int calls = fixture.dialogs.calls.size();
    ui().commentsRABC->setPlainText(QStringLiteral("kept"));
    QTest::mouseClick(ui().buttonSaveRABC, Qt::LeftButton);
    QCOMPARE(fixture.dialogs.calls.size(), calls);
    saved.reset(FileManager().readRabc(copy));
    QCOMPARE(saved->comments(), QStringLiteral("kept"));
}

// In a window that never loaded a record, every command must raise no dialog. The comment editor
// stays disabled and the chart hidden, unlike after a failed read, where the editor is enabled.
void TestRabcTab::commandsWithoutRecord() {
    fixture.makeWindow();
    QTest::mouseClick(ui().buttonSaveRABC, Qt::LeftButton);
    QTest::mouseClick(ui().buttonSaveRABCAs, Qt::LeftButton);
    QTest::mouseClick(ui().buttonPrintRABCTable, Qt::LeftButton);
    QTest::mouseClick(ui().buttonPrintRABCGraph, Qt::LeftButton);
    QVERIFY(fixture.dialogs.calls.isEmpty());
    QVERIFY(!ui().commentsRABC->isEnabled());
    QVERIFY(chart()->isHidden());
}

// Rows cover both units and a record without samples, which must still produce the heading and the
// table's header row.
void TestRabcTab::printTableDocument_data() {
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<bool>("samples");
    QTest::newRow("Celsius") << true << true;
    QTest::newRow("Fahrenheit") << false << true;
    QTest::newRow("no samples") << true << false;
}

void TestRabcTab::printTableDocument() {
    QFETCH(bool, celsius);
    QFETCH(bool, samples);
    WindowFixture::writeSettings(celsius, 1, 27);
    MainWindow &window = openRecord(
        writeRecord(QStringLiteral("a.rabc"), samples ? runEntries : QList<Entry> {{1, 0, 0}}));
    // The printable document for every row of the widget.
    const std::unique_ptr<QTextDocument> document
        = WindowTest::rabcTableDocument(window, 0, ui().tableWidget->rowCount());

    QTextCursor heading(document.get());
    // charFormat reports the format of the character before the cursor, so the cursor moves past
    // the first character before the check.
    heading.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(heading.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(heading.charFormat().fontPointSize(), 14.0);
    QVERIFY(document->toPlainText().startsWith(QStringLiteral("RABC Records table:")));

    QTextFrame *root = document->rootFrame();
    QTextTable *table = nullptr;
    // Keeps the first child frame that is a QTextTable and ignores any later ones.
    for (QTextFrame *child : root->childFrames())
        table = table ? table : qobject_cast<QTextTable *>(child);
    QVERIFY(table);
    const int rows = ui().tableWidget->rowCount();
    // One header row above the data rows.
    QCOMPARE(table->rows(), rows + 1);
    QCOMPARE(table->columns(), 3);
    QCOMPARE(table->format().cellPadding(), 5.0);

    // Selects from a cell's first cursor position to its last, which yields exactly that cell's
    // text.
    auto cellText = [table](int row, int column) {
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(),
                           QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    // Steps one character in, so the format read is that of the cell's first character.
    auto cellFormat = [table](int row, int column) {
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat();
    };
    QCOMPARE(cellText(0, 0), QStringLiteral("Data"));
    QCOMPARE(cellText(0, 1), QStringLiteral("Level"));
    QCOMPARE(cellText(0, 2), QStringLiteral("Temperature"));
    QCOMPARE(cellFormat(0, 1).fontWeight(), int(QFont::Bold));
    QCOMPARE(cellFormat(0, 1).fontPointSize(), 12.0);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The printed cells must equal the widget's cells, so the unit conversion reaches the
            // printout through the table's text.
            QCOMPARE(cellText(row + 1, column), cell(row, column));
            QCOMPARE(cellFormat(row + 1, column).fontWeight(), int(QFont::Normal));
            QCOMPARE(cellFormat(row + 1, column).fontPointSize(), 8.0);
        }
    }
    // The third data row is the 60 °C sample, which shows 140 in Fahrenheit.
    if (samples)
        QCOMPARE(cellText(3, 2), celsius ? QStringLiteral("60") : QStringLiteral("140"));
}

// Prints the table into a real PDF in Fahrenheit. The text extracted from the PDF must hold the
// heading and every row, and the busy cursor must be restored after printing.
void TestRabcTab::printTableToPdf() {
    WindowFixture::writeSettings(false, 1, 27);
    openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries));
    const QString pdf = fixture.temporary->filePath(QStringLiteral("table.pdf"));
    // A non-empty path scripts an accepted print dialog that prints to that file.
    fixture.dialogs.answerPrint(pdf);
    QTest::mouseClick(ui().buttonPrintRABCTable, Qt::LeftButton);
    QCOMPARE(fixture.dialogs.calls.last().title, QStringLiteral("Print table"));
    QVERIFY(!QApplication::overrideCursor());

    const QString text = WindowFixture::pdfText(pdf, true);
    QVERIFY2(text.contains(QStringLiteral("RABC Records table:")), qPrintable(text));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // True when some line, with runs of spaces collapsed, splits into exactly the given words.
    auto row = [&lines](const QStringList &words) {
        for (const QString &line : lines) {
            if (line.simplified().split(QLatin1Char(' ')) == words)
                return true;
        }
        return false;
    };
    QVERIFY2(row({"Data", "Level", "Temperature"}), qPrintable(text));
    QVERIFY2(row({"1", "10", "68"}), qPrintable(text));
    QVERIFY2(row({"2", "35", "98"}), qPrintable(text));
    QVERIFY2(row({"3", "-3", "140"}), qPrintable(text));
}

// One hundred rows, enough for at least three pages. Row n shows level 999 + n and temperature 20
// + (n - 1) % 50; row 51, for example, shows 1050 and 20.
void TestRabcTab::printLongTableToPdf() {
    QList<Entry> many;
    for (int k = 0; k < 100; ++k)
        many.append({0, 1000 + k, 20 + k % 50});
    openRecord(writeRecord(QStringLiteral("long.rabc"), many));
    const QString pdf = fixture.temporary->filePath(QStringLiteral("long.pdf"));
    fixture.dialogs.answerPrint(pdf);
    QTest::mouseClick(ui().buttonPrintRABCTable, Qt::LeftButton);

    // Every page heads its rows with the header row and ends with its number; the heading is
    // on the first page alone, and every row is printed once, in order.
    QStringList pages = WindowFixture::pdfText(pdf, true).split(QLatin1Char('\f'));
    // A form feed after the last page leaves an empty final piece, which is dropped here.
    if (pages.last().trimmed().isEmpty())
        pages.removeLast();
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    int next = 1;
    for (int page = 0; page < pages.size(); ++page) {
        QStringList lines;
        for (const QString &line : pages[page].split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                lines.append(line.simplified());
        }
        QCOMPARE(lines.first() == QStringLiteral("RABC Records table:"), page == 0);
        QCOMPARE(lines.at(page == 0 ? 1 : 0), QStringLiteral("Data Level Temperature"));
        QCOMPARE(lines.last(), QString::number(page + 1));
        // Skips the heading (first page only) and the header row at the front, and the page number
        // at the end, so that only data rows are checked.
        for (const QString &line :
             lines.mid(page == 0 ? 2 : 1, lines.size() - (page == 0 ? 3 : 2))) {
            QCOMPARE(
                line,
                QStringLiteral("%1 %2 %3").arg(next).arg(999 + next).arg(20 + (next - 1) % 50));
            ++next;
        }
    }
    // Counting up to 101 proves that all 100 rows appeared once each, in order and with no gaps.
    QCOMPARE(next, 101);
}

// Drives printTablePages alone with 200 rows and a callback that builds a table of a header cell
// plus the rows asked for. With only page 2 selected, exactly one page comes out: it holds neither
// the first nor the last row, and it keeps its own page number 2.
void TestRabcTab::tablePagesKeepPageRange() {
    // The page-building callback: a one-column table whose header row reads "Head", followed by
    // rows first through first + count - 1.
    const auto page = [](int first, int count) {
        auto document = std::make_unique<QTextDocument>();
        QTextCursor cursor(document.get());
        QTextTable *table = cursor.insertTable(count + 1, 1);
        table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Head"));
        for (int i = 0; i < count; ++i)
            table->cellAt(i + 1, 0).firstCursorPosition().insertText(
                QStringLiteral("row%1").arg(first + i));
        return document;
    };
    const QString pdf = fixture.temporary->filePath(QStringLiteral("range.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Limits the output to the second page alone.
        printer.setFromTo(2, 2);
        printTablePages(&printer, 200, page);
    }
    const QString text = WindowFixture::pdfText(pdf);
    QCOMPARE(text.count(QLatin1Char('\f')), 1);
    QVERIFY(text.contains(QStringLiteral("Head")));
    QVERIFY(!text.contains(QStringLiteral("row0\n")));
    QVERIFY(!text.contains(QStringLiteral("row199")));
    QCOMPARE(text.trimmed().split(QLatin1Char('\n')).last(), QStringLiteral("2"));
}

// Hides the temperature curve, then builds the printable chart. The printed picture must show only
// the level curve, on a plain background, while the tab's own chart keeps its background and
// hidden curve after both the preview and a real print.
void TestRabcTab::printChart() {
    MainWindow &window = openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries));
    QTest::mouseClick(ui().graphTempButton, Qt::LeftButton);

    const std::unique_ptr<QTextDocument> document = WindowTest::rabcChartDocument(window);
    QVERIFY(document->toPlainText().startsWith(QStringLiteral("RABC Chart:")));
    const int object = document->toPlainText().indexOf(QChar::ObjectReplacementCharacter);
    QVERIFY(object > 0);
    QTextCursor cursor(document.get());
    // charFormat reads the character before the cursor, so placing it just past the object
    // replacement character yields the object's format.
    cursor.setPosition(object + 1);
    // Under its heading, not on the heading's line.
    QCOMPARE(cursor.block().text(), QString(QChar::ObjectReplacementCharacter));
    const QTextCharFormat format = cursor.charFormat();
    QCOMPARE(format.objectType(), 7998);
    const QPicture picture = qvariant_cast<QPicture>(format.property(1));
    QVERIFY(!picture.isNull());
    // The picture's bounds may differ from 500 by one pixel because of rounding.
    QVERIFY(qAbs(picture.boundingRect().width() - 500) <= 1);
    QVERIFY(qAbs(picture.boundingRect().height() - 500) <= 1);
    // A registered handler for this object type is what lets the document layout draw the inline
    // picture instead of leaving the space blank.
    QCOMPARE(document->documentLayout()->handlerForObject(7998) != nullptr, true);

    // Drawn, the picture shows the level curve only, on a plain background.
    QImage image(500, 500, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    painter.end();
    int levelPixels = 0;
    int temperaturePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // Adding the comparisons counts exact matches, one per pixel of the curve's colour.
            levelPixels += color == QColor(179, 238, 58);
            temperaturePixels += color == QColor(238, 64, 0);
        }
    }
    QVERIFY(levelPixels > 0);
    QCOMPARE(temperaturePixels, 0);
    // The centre pixel stays white: the printed picture carries no background fill of its own.
    QCOMPARE(image.pixelColor(250, 250).rgb(), QColor(Qt::white).rgb());

    // The tab's chart keeps its striped background and its hidden curve.
    QVERIFY(!chart()->background().isNull());
    QVERIFY(!window.windowState().temperatureGraphVisible);
    QVERIFY(!chart()->graph(1)->visible());

    const QString pdf = fixture.temporary->filePath(QStringLiteral("chart.pdf"));
    fixture.dialogs.answerPrint(pdf);
    // A real print to PDF after the preview must also leave the tab's background in place and the
    // cursor restored.
    QTest::mouseClick(ui().buttonPrintRABCGraph, Qt::LeftButton);
    QCOMPARE(fixture.dialogs.calls.last().title, QStringLiteral("Print chart"));
    QVERIFY(WindowFixture::pdfText(pdf).contains(QStringLiteral("RABC Chart:")));
    QVERIFY(!chart()->background().isNull());
    QVERIFY(!QApplication::overrideCursor());
}

// Two cancelled answers are queued, one for each print dialog. Both prints must stop without
// writing any PDF or disturbing the chart, and the dialog log shows the open followed by the two
// print dialogs in order.
void TestRabcTab::cancelledPrints() {
    openRecord(writeRecord(QStringLiteral("a.rabc"), runEntries));
    fixture.dialogs.answerPrint(QString());
    fixture.dialogs.answerPrint(QString());
    QTest::mouseClick(ui().buttonPrintRABCTable, Qt::LeftButton);
    QTest::mouseClick(ui().buttonPrintRABCGraph, Qt::LeftButton);
    QCOMPARE(fixture.dialogs.titles(),
             (QStringList {"Select a RABC File", "Print table", "Print chart"}));
    QVERIFY(!chart()->background().isNull());
    QVERIFY(QDir(fixture.temporary->path()).entryList(QStringList {"*.pdf"}).isEmpty());
}

// With no picture in the format, the object reports a 10 by 10 size and logs a debug message.
// Drawing it must leave every pixel untouched.
void TestRabcTab::documentObjectSize() {
    QCPDocumentObject object;
    QTextDocument document;
    // Set before the call that logs, so the message is expected and kept out of the output.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Plot object is empty")));
    QCOMPARE(object.intrinsicSize(&document, 0, QTextCharFormat()), QSizeF(10, 10));
    QCOMPARE(object.intrinsicSize(&document, 0, pictureFormat(redPicture(120, 80))),
             QSizeF(120, 80));

    QImage image(50, 50, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    object.drawObject(&painter, QRectF(0, 0, 50, 50), &document, 0, QTextCharFormat());
    painter.end();
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x)
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
    }
}

// The picture is 100 by 50 and is scaled by the smaller of the width and height ratios, which may
// enlarge it. Wider: min(4, 2) = 2 gives 200 by 100. Taller: min(2, 6) = 2 gives 200 by 100.
void TestRabcTab::documentObjectDrawing_data() {
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRect>("drawn");
    // The 100 by 50 picture, unscaled, at the rectangle's corner.
    QTest::newRow("unscaled") << QRectF(20, 30, 100, 50) << QRect(20, 30, 100, 50);
    // Wider than the picture: full height, equal scale, from the top-left corner.
    QTest::newRow("wider") << QRectF(20, 30, 400, 100) << QRect(20, 30, 200, 100);
    // Taller: full width, and no more than the rectangle.
    QTest::newRow("taller") << QRectF(40, 10, 200, 300) << QRect(40, 10, 200, 100);
    // A 50 by 50 rectangle gives min(0.5, 1) = 0.5, so the picture shrinks to 50 by 25 at the
    // corner.
    QTest::newRow("smaller") << QRectF(60, 70, 50, 50) << QRect(60, 70, 50, 25);
}

// Every pixel well inside the expected rectangle must be red and every pixel well outside must not
// be, which checks scale, position and clipping in one pass.
void TestRabcTab::documentObjectDrawing() {
    QFETCH(QRectF, rect);
    QFETCH(QRect, drawn);
    QCPDocumentObject object;
    QTextDocument document;
    QImage image(500, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    object.drawObject(&painter, rect, &document, 0, pictureFormat(redPicture(100, 50)));
    painter.end();

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Edges may be antialiased; the inside and the outside are exact.
            if (drawn.adjusted(1, 1, -1, -1).contains(x, y))
                QVERIFY2(isRed(image, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            else if (!drawn.adjusted(-1, -1, 1, 1).contains(x, y))
                QVERIFY2(!isRed(image, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

// Creates the application and runs every private slot in declaration order. The moc include below
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestRabcTab)
#include "tst_rabctab.moc"
