/*
 * Checks how the main window turns a program into a printable listing and how that listing is
 * printed. Helper functions build phases whose settings map to known listing lines, and
 * `windowWithProgram` writes the settings and loads those phases into a fresh window from the
 * fixture. The text tests render the listing into a `QTextDocument` through
 * `WindowTest::programListing` and compare its plain text, price line and character formats. The
 * print tests click the print button, using either the fixture's scripted dialogs or a local spy
 * dialog. A PDF file appears only when a print is answered with a file name. `init` and `cleanup`
 * give each test function its own fixture state.
 */
#include "currencytable.h"
#include "windowtest.h"

#include <dosage.h>
#include <phase.h>

#include <QPrinter>
#include <QTextBlock>

namespace {

// A washing phase with every switch set one way or the other and two dosages, one of them with
// a start condition that the machine does not know.
Phase *washingPhase() {
    // Temperatures of 60.7 and 35.9 are expected as 60 and 35 in Celsius, and as 140 and 95 in
    // Fahrenheit. The fraction is dropped before converting: 60 * 9 / 5 + 32 = 140, while 60.7
    // would give 141.26.
    auto *phase = new Phase;
    phase->setPhaseType(2);
    phase->setTime(10);
    phase->setTemperature(60.7);
    phase->setSpeedWashing(3);
    phase->setLevel(4);
    phase->setInputColdWater(true);
    phase->setInputT2(true);
    phase->setInputRegulation(true);
    phase->setWashingRateMove(12);
    phase->setWashingRateStop(3);
    phase->setFillMovement(true);
    phase->setThermalShutdown(true);
    phase->setWaterOutput(2);
    phase->setCoolTemperature(35.9);
    // Printed as "Dosage 3:" with "Starts at target level", a delay of 30 and a time of 15.
    phase->addDosage(3, 30, 2, 15);
    // The unknown start condition 7 prints no start line, so this dosage shows only its delay and
    // time.
    phase->addDosage(1, 0, 7, 5);
    return phase;
}

// A phase of no kind, cold, with every value outside its set and every switch off.
Phase *barePhase() {
    auto *phase = new Phase;
    phase->setPhaseType(0);
    phase->setTime(5);
    phase->setTemperature(0);
    phase->setSpeedWashing(0);
    // Level 9, speed 0, water output 0 and cool temperature 0 each print no line at all in
    // bareLines, and temperature 0 makes the heading "WASH COLD".
    phase->setLevel(9);
    phase->setWashingRateMove(1);
    phase->setWashingRateStop(1);
    phase->setWaterOutput(0);
    phase->setCoolTemperature(0);
    phase->setStopProgram(true);
    return phase;
}

// A spin phase carrying washing values and a dosage, none of which a spin phase prints.
Phase *spinPhase(int speed) {
    // Keeps all the washing values and both dosages, so the expected spin lines prove that a spin
    // phase prints only its time, speed, loosen-clumps and distribution lines.
    Phase *phase = washingPhase();
    phase->setPhaseType(4);
    phase->setTime(7);
    phase->setSpeedSpin(speed);
    phase->setLoosenClumps(true);
    return phase;
}

// Prints bareLines under a "RINSE n" heading, where n counts rinses only and not phases.
Phase *rinsePhase() {
    Phase *phase = barePhase();
    phase->setPhaseType(3);
    return phase;
}

// %1 is the phase temperature and %2 the cool temperature, both in the unit chosen in the
// settings.
const char washingLines[] = "Time: 10\n"
                            "Temperature: %1\n"
                            "Normal speed\n"
                            "High level\n"
                            "Water inputs:\n"
                            " -Cold water input\n"
                            " -T2 water input\n"
                            "Using water input regulation\n"
                            "Movement rate: 12\n"
                            "Stop rate: 3\n"
                            "Movement in filling\n"
                            "Without movement in draining\n"
                            "With thermal shutdown\n"
                            "Water output: D2\n"
                            "Cool temperature: %2\n"
                            "Not using stop program\n"
                            "\n"
                            "Dosage 3:\n"
                            "Starts at target level\n"
                            "Delay for start dosage: 30\n"
                            "Time of dosage: 15\n"
                            "\n"
                            "Dosage 1:\n"
                            "Delay for start dosage: 0\n"
                            "Time of dosage: 5\n"
                            "\n";

const char bareLines[] = "Time: 5\n"
                         "Temperature: %1\n"
                         "Water inputs:\n"
                         "Not using water input regulation\n"
                         "Movement rate: 1\n"
                         "Stop rate: 1\n"
                         "Without movement in filling\n"
                         "Without movement in draining\n"
                         "Without thermal shutdown\n"
                         "Using stop program\n"
                         "\n";

// Saved in place: the name holds the stored form of the degree sign.
const QString storedName = QStringLiteral("Cotton 60\u00C2\u00BA");
// The title shows the degree sign even though the program keeps storedName. The price 1.50 £ comes
// from windowWithProgram's default of 3 with currency 27.
const QString header = QStringLiteral("Program Cotton 60\u00B0\nPrice: 1.50 \u00A3\n\n");

} // namespace

class TestProgramPrinting : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test function, while init and cleanup run around each one.
    void initTestCase() { WindowFixture::start(); }
    void init() { fixture.setUp(); }
    void cleanup() { fixture.tearDown(); }

    void listing_data();
    void listing();
    void price_data();
    void price();
    void formats();
    void printsThroughTheDialog_data();
    void printsThroughTheDialog();
    void printsToPdf();
    void waitCursorWhilePrinting();

private:
    // A window with the given settings and a loaded program of these phases.
    MainWindow &windowWithProgram(bool celsius, int currency, const QList<Phase *> &phases,
                                  double price = 3);

    WindowFixture fixture;
};

MainWindow &TestProgramPrinting::windowWithProgram(bool celsius, int currency,
                                                   const QList<Phase *> &phases, double price) {
    // Settings are written before the window is made, so the new window reads this unit and
    // currency.
    WindowFixture::writeSettings(celsius, 1, currency);
    MainWindow &window = fixture.makeWindow();
    Program *program = WindowTest::program(window);
    program->setName(storedName);
    program->setPrice(price);
    program->setPath(WindowFixture::documentPath(DocumentKind::Program, "Cotton_60@.prg"));
    program->setPhases(phases);
    return window;
}

void TestProgramPrinting::listing_data() {
    QTest::addColumn<QString>("phases");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("expected");

    // With no phases the listing is just the title, the price and a blank line.
    QTest::newRow("no phases") << "" << true << header;
    QTest::newRow("washing, Celsius")
        << "washing" << true
        << header + "Phase 1: WASH 60\n" + QString::fromLatin1(washingLines).arg(60).arg(35);
    QTest::newRow("washing, Fahrenheit")
        << "washing" << false
        << header + "Phase 1: WASH 60\n" + QString::fromLatin1(washingLines).arg(140).arg(95);
    // 0 degrees Celsius prints as 0 in Celsius and as 32 in Fahrenheit.
    QTest::newRow("no kind, cold, unknown values, Celsius")
        << "bare" << true
        << header + "Phase 1: WASH COLD\n" + QString::fromLatin1(bareLines).arg(0);
    QTest::newRow("no kind, cold, unknown values, Fahrenheit")
        << "bare" << false
        << header + "Phase 1: WASH COLD\n" + QString::fromLatin1(bareLines).arg(32);
    // Speed 1 gives the "MINIMUM" heading with "Minimum speed", and speed 4 gives "HIGH" with
    // "Maximum speed".
    QTest::newRow("spin at each speed") << "spin1 spin4" << true
                                        << header
            + "Phase 1: SPIN MINIMUM\nTime: 7\nMinimum speed\nLoosen Clumps activated\n"
              "Not using optimal distribution\n\n"
              "Phase 2: SPIN HIGH\nTime: 7\nMaximum speed\nLoosen Clumps activated\n"
              "Not using optimal distribution\n\n";
    // Speed 0 gives the heading "SPIN NO" and no speed line at all.
    QTest::newRow("spin at speed 0") << "spin0" << true
                                     << header
            + "Phase 1: SPIN NO\nTime: 7\nLoosen Clumps activated\n"
              "Not using optimal distribution\n\n";
    // The third phase is "RINSE 2", not "RINSE 3", because the spin between the two rinses is not
    // counted.
    QTest::newRow("rinses are counted")
        << "rinse spin2 rinse" << true
        << header + "Phase 1: RINSE 1\n" + QString::fromLatin1(bareLines).arg(0)
            + "Phase 2: SPIN NORMAL\nTime: 7\nNormal speed\nLoosen Clumps activated\n"
              "Not using optimal distribution\n\n"
            + "Phase 3: RINSE 2\n" + QString::fromLatin1(bareLines).arg(0);
}

void TestProgramPrinting::listing() {
    QFETCH(QString, phases);
    QFETCH(bool, celsius);
    QFETCH(QString, expected);

    QList<Phase *> list;
    // "washing", "bare" and "rinse" are matched by name, and any other word falls to the spin
    // branch. That branch reads the speed from the fifth character on, so "spin4" gives 4.
    for (const QString &kind : phases.split(' ', Qt::SkipEmptyParts)) {
        if (kind == "washing")
            list.append(washingPhase());
        else if (kind == "bare")
            list.append(barePhase());
        else if (kind == "rinse")
            list.append(rinsePhase());
        else
            list.append(spinPhase(kind.mid(4).toInt()));
    }
    // Currency 27 keeps the price line of header at "1.50 £".
    MainWindow &window = windowWithProgram(celsius, 27, list);

    QTextDocument document;
    WindowTest::programListing(window, &document);
    QCOMPARE(document.toPlainText(), expected);
    // Printing is no edit: the name keeps its stored form.
    QCOMPARE(WindowTest::program(window)->name(), storedName);
    // Rendering must leave the modified flag clear, or the window would treat a printed program as
    // an unsaved edit.
    QVERIFY(!window.windowState().programModified);
}

// The price is money in the settings currency, never cut at the price field's maximum.
void TestProgramPrinting::price_data() {
    QTest::addColumn<int>("currency");
    QTest::addColumn<double>("pulses");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("line");

    const QString c = QStringLiteral("C");
    // The price line is pulses times the currency's coin: 3 × 0.5 = 1.50, and in the next row 7 ×
    // 0.25 = 1.75.
    QTest::newRow("pound, coin 0.5") << 27 << 3.0 << c << QStringLiteral("Price: 1.50 \u00A3");
    QTest::newRow("dollar, coin 0.25") << 22 << 7.0 << c << QStringLiteral("Price: 1.75 $");
    // 3 pulses give 0.15 here, and the line holds a single blank before the sign.
    QTest::newRow("sign with leading blanks")
        << 2 << 3.0 << c << QStringLiteral("Price: 0.15 \uFDFC");
    QTest::newRow("no sign") << 69 << 3.0 << c << QStringLiteral("Price: 150.00");
    // 20 pulses give 2000.00, which lies above the price field's maximum, so the listing must not
    // take its value from the field.
    QTest::newRow("above the field's maximum")
        << 72 << 20.0 << c << QStringLiteral("Price: 2000.00 ") + CurrencyTable::symbol(72);
    // A currency missing from the table leaves the pulse count unscaled and prints no sign.
    QTest::newRow("currency without a row") << 99 << 3.0 << c << QStringLiteral("Price: 3.00");
    // The field writes numbers as the user's system does, and so does the listing.
    QTest::newRow("decimal comma")
        << 26 << 3.0 << QStringLiteral("de_DE") << QStringLiteral("Price: 1,50 \u20AC");
    QTest::newRow("decimal comma, no group separator")
        << 72 << 20.0 << QStringLiteral("de_DE")
        << QStringLiteral("Price: 2000,00 ") + CurrencyTable::symbol(72);
}

void TestProgramPrinting::price() {
    QFETCH(int, currency);
    QFETCH(double, pulses);
    QFETCH(QString, locale);
    QFETCH(QString, line);

    // The locale of the widgets made from here on; the next test gets the previous one back.
    struct DefaultLocale
    {
        // A default-constructed `QLocale` is the current default, so this member holds the locale
        // in effect before setDefault below.
        QLocale previous;
        // Runs even when a failed QCOMPARE returns early, so a failing row cannot leave de_DE
        // behind for later tests.
        ~DefaultLocale() { QLocale::setDefault(previous); }
    } restore;
    QLocale::setDefault(QLocale(locale));
    MainWindow &window = windowWithProgram(true, currency, {}, pulses);
    QTextDocument document;
    WindowTest::programListing(window, &document);
    // Section 1 is the second line of the listing, which is the price line under the title.
    QCOMPARE(document.toPlainText().section('\n', 1, 1), line);
    QCOMPARE(WindowTest::program(window)->price(), pulses);

    // Written as the field writes it, wherever the field can show it.
    QVERIFY(QMetaObject::invokeMethod(&window, "setProgramTabInfoFromProgramInMemory"));
    const QDoubleSpinBox *field = fixture.ui().label_program_price;
    // A value at the maximum may have been clamped by the field, so the field's text is compared
    // only below it.
    if (field->value() < field->maximum())
        QVERIFY2(line.contains(": " + field->text()), qPrintable(field->text()));
}

void TestProgramPrinting::formats() {
    MainWindow &window = windowWithProgram(true, 27, {washingPhase(), spinPhase(2)});
    QTextDocument document;
    WindowTest::programListing(window, &document);

    // The expected formats are: the title bold at 14 points, the price line normal at 10, phase
    // headings bold at 12, dosage headings bold at 10 and every other line normal at 8.
    int headings = 0;
    int dosageHeadings = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.isEmpty())
            continue;
        bool bold = false;
        qreal size = 8;
        if (block.blockNumber() == 0) {
            bold = true;
            size = 14;
        } else if (block.blockNumber() == 1) {
            size = 10;
        } else if (text.startsWith("Phase ")) {
            bold = true;
            size = 12;
            ++headings;
        } else if (text.startsWith("Dosage ")) {
            bold = true;
            size = 10;
            ++dosageHeadings;
        }
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            QVERIFY2(format.fontWeight() == (bold ? QFont::Bold : QFont::Normal), qPrintable(text));
            QVERIFY2(format.fontPointSize() == size, qPrintable(text));
        }
    }
    // Two phase headings come from the washing and spin phases. The two dosage headings both
    // belong to the washing phase, since the spin phase prints none of its dosages.
    QCOMPARE(headings, 2);
    QCOMPARE(dosageHeadings, 2);
}

// Without a program nothing is asked; a cancelled dialog prints nothing.
void TestProgramPrinting::printsThroughTheDialog_data() {
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("cancelled");

    QTest::newRow("no program") << false << false;
    QTest::newRow("cancelled") << true << true;
    QTest::newRow("new program") << true << false;
}

void TestProgramPrinting::printsThroughTheDialog() {
    QFETCH(bool, loaded);
    QFETCH(bool, cancelled);

    MainWindow &window = fixture.makeWindow();
    const QString pdf = fixture.work + "/program.pdf";
    if (loaded) {
        // A program path is set so the print button counts the program as present and opens the
        // dialog.
        WindowTest::program(window)->setPath("NEW_PROGRAM");
        // The cancelled row scripts no file name as its answer, and the test then expects no PDF
        // to be written.
        fixture.dialogs.answerPrint(cancelled ? QString() : pdf);
    }
    QTest::mouseClick(fixture.ui().buttonPrintProgram, Qt::LeftButton);

    // Without a program the button must open no dialog, not even an empty one.
    QCOMPARE(fixture.dialogs.titles(), loaded ? QStringList {"Print Program"} : QStringList {});
    QCOMPARE(QFile::exists(pdf), loaded && !cancelled);
}

void TestProgramPrinting::printsToPdf() {
    MainWindow &window = windowWithProgram(false, 27, {washingPhase(), spinPhase(3)});
    const QString pdf = fixture.work + "/program.pdf";
    fixture.dialogs.answerPrint(pdf);
    QTest::mouseClick(fixture.ui().buttonPrintProgram, Qt::LeftButton);

    const QString text = WindowFixture::pdfText(pdf);
    QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    // The extracted PDF text holds form-feed lines between pages, so they are removed before lines
    // are compared by position.
    lines.removeAll(QStringLiteral("\f"));
    QCOMPARE(lines.mid(0, 6),
             (QStringList {"Program Cotton 60\u00B0", "Price: 1.50 \u00A3", "Phase 1: WASH 60",
                           "Time: 10", "Temperature: 140", "Normal speed"}));
    QVERIFY2(lines.contains("Cool temperature: 95"), qPrintable(text));
    QVERIFY2(lines.contains("Dosage 3:"), qPrintable(text));
    QVERIFY2(lines.contains("Phase 2: SPIN MEDIUM"), qPrintable(text));
    // The last line of the page is its number.
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList {"Not using optimal distribution", "1"}));
    QVERIFY(!window.windowState().programModified);
}

namespace {

// Notes the cursor shown when printing begins to paint.
class CursorSpyPrinter : public QPrinter
{
public:
    CursorSpyPrinter()
        : QPrinter(QPrinter::HighResolution) { }
    // A `QPainter` asks for the paint engine when it begins on the printer, so the shape noted
    // here is the cursor at the start of painting.
    QPaintEngine *paintEngine() const override {
        if (const QCursor *cursor = QApplication::overrideCursor())
            shapes.append(cursor->shape());
        return QPrinter::paintEngine();
    }
    // Mutable because paintEngine is const and still has to record each call.
    mutable QList<Qt::CursorShape> shapes;
};

class CursorSpyDialogs : public ScriptedDialogs
{
public:
    // Shows no dialog: it sends the output to a PDF file, renders at once and returns true as an
    // accepted print.
    bool print(QWidget *, const QString &, const std::function<void(QPrinter *)> &render) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        render(&printer);
        return true;
    }
    QString pdf;
    CursorSpyPrinter printer;
};

} // namespace

void TestProgramPrinting::waitCursorWhilePrinting() {
    CursorSpyDialogs dialogs;
    dialogs.pdf = fixture.work + "/program.pdf";
    // Made directly rather than through the fixture so the spy dialogs are used. The window is
    // declared after dialogs, so it is destroyed first and never outlives them.
    MainWindow window(nullptr, &dialogs);
    WindowTest::program(window)->setPath("NEW_PROGRAM");
    QTest::mouseClick(WindowTest::ui(window).buttonPrintProgram, Qt::LeftButton);

    QVERIFY(!dialogs.printer.shapes.isEmpty());
    // Only the first recorded shape matters, since later paint-engine calls may come after the
    // cursor is reset.
    QCOMPARE(dialogs.printer.shapes.first(), Qt::WaitCursor);
    // After the click returns, no override cursor may remain, so the wait cursor set for printing
    // has been taken away again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(TestProgramPrinting)
#include "tst_programprinting.moc"
