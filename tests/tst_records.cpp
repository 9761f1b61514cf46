/*
 * Tests the reading and writing of two record formats through one shared FileManager: RABC program
 * runs made of phase starts and samples, and historical statistics made of two counter blocks and
 * an error log. Every test starts with a fresh temporary directory from init. The tests write
 * fixture bytes there, or build records in memory, and pass them through readRabc, writeRabc,
 * readHistorical or writeHistorical. They then compare the parsed fields, the written bytes and
 * anything printed to stdout, captured with captureStdout. The helpers in the anonymous namespace
 * turn RABC entries into short strings and back, so that whole entry lists can be compared in one
 * QCOMPARE.
 */
#include "filemanager.h"
#include "historicalrecord.h"
#include "rabcrecord.h"
#include "recordtestutil.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Frees a record's entries through deleteAllEntries and then the record itself, so that a test can
// hold the record returned by readRabc in a unique pointer.
struct RabcDeleter
{
    void operator()(RabcRecord *record) const {
        record->deleteAllEntries();
        delete record;
    }
};
using RabcPtr = std::unique_ptr<RabcRecord, RabcDeleter>;

// Same pattern for historical records: deleteAllErrors runs first, then the record is deleted.
struct HistoricalDeleter
{
    void operator()(HistoricalRecord *record) const {
        record->deleteAllErrors();
        delete record;
    }
};
using HistoricalPtr = std::unique_ptr<HistoricalRecord, HistoricalDeleter>;

// Every written file is expected to start with this declaration, ending in CRLF like all the lines
// the writers produce.
const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// "P3" for the start of phase 3, "10/20/E5" for a sample, "10/20" when its error is empty.
QStringList describe(const RabcRecord &record) {
    // Phase starts are told apart from samples only by a nonzero numPhase, so a sample never gets
    // a P string and a phase start never shows its level.
    QStringList entries;
    const QList<RabcEntry *> list = record.entries();
    for (const RabcEntry *entry : list) {
        if (entry->numPhase() != 0) {
            entries << QStringLiteral("P%1").arg(entry->numPhase());
            continue;
        }
        QString sample = QStringLiteral("%1/%2").arg(entry->level()).arg(entry->temperature());
        // A null error and an empty one both print as two fields; sample() stores a null error
        // when none is given.
        if (!entry->error().isEmpty())
            sample += QLatin1Char('/') + entry->error();
        entries << sample;
    }
    return entries;
}

// Builds a bare phase start, leaving level, temperature and error at their defaults; the caller's
// record takes ownership through addEntry.
RabcEntry *phaseStart(int number) {
    auto *entry = new RabcEntry;
    entry->setNumPhase(number);
    return entry;
}

// Builds a sample entry with numPhase left at 0; the default error is a null QString, which
// describe prints without a third field.
RabcEntry *sample(int level, int temperature, const QString &error = QString()) {
    auto *entry = new RabcEntry;
    entry->setLevel(level);
    entry->setTemperature(temperature);
    entry->setError(error);
    return entry;
}

// The counters of the statistics fixture: distinct in every position and block.
int fixtureTotal(int index) {
    // For example, index 0 gives 1, index 6 gives 43 and index 16 gives 113.
    return index * 7 + 1;
}

int fixturePartial(int index) {
    // For example, index 0 gives -500 and index 73 gives 303, so partial counters also cover
    // negative values.
    return index * 11 - 500;
}

// The root start tag as a brand-new RabcRecord writes it: empty date and texts, weight 0, warming
// type ELECTRIC and the given mode. The tag is left open so that the caller appends "/>" for an
// empty record or ">" followed by children.
QByteArray emptyRabcRoot(const QByteArray &mode = "OPL") {
    return "<program_execution date=\"\" start_time=\"\" program_name=\"\" weight=\"0\" "
           "serial_number=\"\" washing_machine_model=\"\" warming_type=\"ELECTRIC\" mode=\""
        + mode + "\" comments=\"\"";
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function; resetting the pointer destroys the previous
    // QTemporaryDir, which removes its folder, so no test sees another's files.
    void init();

    void rabcNewRecord();
    void rabcReadsPhasesAndSamples();
    void rabcRoundTripKeepsStructure_data();
    void rabcRoundTripKeepsStructure();
    void rabcWrittenLayout_data();
    void rabcWrittenLayout();
    void rabcPhaseWithoutValidNumber_data();
    void rabcPhaseWithoutValidNumber();
    void rabcWords_data();
    void rabcWords();
    void rabcWrittenWords_data();
    void rabcWrittenWords();
    void rabcTextsAndNullValues();
    void rabcScanFindsItsElementsOnly();
    void rabcCutOffAndMalformed_data();
    void rabcCutOffAndMalformed();
    void rabcCompactFile();
    void rabcMissingFileAndFolder();

    void historicalNewRecord();
    void historicalBlockOwnership();
    void historicalReadsFullFile();
    void historicalRoundTripBytes();
    void historicalMissingBlockWrittenAsZeros();
    void historicalBlockContents();
    void historicalModeWords_data();
    void historicalModeWords();
    void historicalErrorLog();
    void historicalScanFindsItsElementsOnly();
    void historicalCutOff();
    void historicalCompactFile();
    void historicalMissingFileAndFolder();

private:
    // The path lies inside the current test's temporary directory, so init must have run first.
    QString tempPath(const QString &name) const { return m_dir->filePath(name); }
    QString tempFile(const QString &name, const QByteArray &bytes);

    // One FileManager serves every test, so these tests assume it keeps no state between reads and
    // writes.
    FileManager m_files;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecords::init() {
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Writes the bytes to a file in the temporary directory and returns its path, ready to be passed
// to a read call.
QString TestRecords::tempFile(const QString &name, const QByteArray &bytes) {
    const QString path = tempPath(name);
    writeBytes(path, bytes);
    return path;
}

void TestRecords::rabcNewRecord() {
    // A new record defaults to mode 1 and warming type 0, with null date and time.
    const RabcRecord record;
    QCOMPARE(record.mode(), 1);
    QCOMPARE(record.warmingType(), 0);
    QCOMPARE(record.weight(), 0);
    QVERIFY(record.date().isNull());
    QVERIFY(record.startTime().isNull());
    QVERIFY(record.entries().isEmpty());
    // Empty texts, not null ones.
    for (const QString &text : {record.comments(), record.serialNumber(),
                                record.washingMachineModel(), record.programName(), record.path()})
        QVERIFY(text.isEmpty() && !text.isNull());

    const RabcEntry entry;
    QCOMPARE(entry.level(), 0);
    QCOMPARE(entry.temperature(), 0);
    QCOMPARE(entry.numPhase(), 0);
    // Unlike the record's texts, a fresh entry's error is a null string.
    QVERIFY(entry.error().isNull());

    RabcRecord owner;
    owner.addEntry(phaseStart(1));
    // A null entry is dropped: three calls leave two entries.
    owner.addEntry(nullptr);
    owner.addEntry(sample(1, 2));
    QCOMPARE(owner.entries().size(), 2);
    owner.deleteAllEntries();
    QVERIFY(owner.entries().isEmpty());
    // Destroying a record that still holds entries frees them (the sanitizer build checks).
    auto *leftOver = new RabcRecord;
    leftOver->addEntry(sample(3, 4));
    delete leftOver;
}

void TestRecords::rabcReadsPhasesAndSamples() {
    const QString path = testData("records/phases.rabc");
    bool complete = false;
    QByteArray printed;
    RabcPtr record;
    // The read is wrapped in captureStdout so that any message printed during a successful read
    // fails the test.
    printed = captureStdout([&] { record.reset(m_files.readRabc(path, &complete)); });
    QCOMPARE(printed, QByteArray());
    QVERIFY(complete);
    QCOMPARE(record->path(), path);
    QCOMPARE(record->date(), QDate(2016, 2, 3));
    QCOMPARE(record->startTime(), QTime(7, 5, 9));
    QCOMPARE(record->programName(), QStringLiteral("Cotton 60"));
    QCOMPARE(record->weight(), 12);
    QCOMPARE(record->serialNumber(), QStringLiteral("SN-0042"));
    QCOMPARE(record->washingMachineModel(), QStringLiteral("QV-25"));
    QCOMPARE(record->warmingType(), 2);
    QCOMPARE(record->mode(), 3);
    QCOMPARE(record->comments(), QStringLiteral("first line\nsecond <line> & \"more\""));
    // The fixture holds a phase with two samples, the second carrying error E5, then a second
    // phase with a negative level.
    QCOMPARE(describe(*record), QStringList({"P1", "10/20", "35/41/E5", "P2", "-3/60"}));
}

void TestRecords::rabcRoundTripKeepsStructure_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow("samples inside phases") << "records/phases.rabc";
    QTest::newRow("samples before the first phase, empty phase") << "records/leading.rabc";
}

void TestRecords::rabcRoundTripKeepsStructure() {
    QFETCH(QString, fixture);
    // Fixture names come from the data table as QString and are handed to testData as Latin-1
    // bytes.
    const QString source = testData(fixture.toLatin1().constData());
    RabcPtr record(m_files.readRabc(source));
    record->setPath(tempPath("copy.rabc"));
    QVERIFY(m_files.writeRabc(record.get()));
    // Writing back what was read must reproduce the fixture byte for byte, including samples
    // placed before the first phase and an empty phase.
    QCOMPARE(fileBytes(record->path()), fileBytes(source));

    RabcPtr again(m_files.readRabc(record->path()));
    // Reading the copy again must give the same entry list, which also checks that the writer
    // keeps the nesting it was given.
    QCOMPARE(describe(*again), describe(*record));
}

void TestRecords::rabcWrittenLayout_data() {
    // Each string uses the describe notation, so the same list both builds the record and checks
    // the re-read result.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("body");

    // With no entries the root is written self-closing.
    QTest::newRow("no entries") << QStringList() << emptyRabcRoot() + "/>\r\n";
    // Samples before any phase start sit directly under the root, with an error attribute written
    // even when it is empty.
    QTest::newRow("samples only") << QStringList({"1/2", "3/4/x"})
                                  << emptyRabcRoot()
            + ">\r\n"
              "    <record level=\"1\" temperature=\"2\" error=\"\"/>\r\n"
              "    <record level=\"3\" temperature=\"4\" error=\"x\"/>\r\n"
              "</program_execution>\r\n";
    // A phase start followed by another phase start is closed at once; samples nest inside the
    // phase that precedes them.
    QTest::newRow("two phase starts in a row") << QStringList({"P1", "P2", "5/6"})
                                               << emptyRabcRoot()
            + ">\r\n"
              "    <phase_execution num_phase=\"1\"/>\r\n"
              "    <phase_execution num_phase=\"2\">\r\n"
              "        <record level=\"5\" temperature=\"6\" error=\"\"/>\r\n"
              "    </phase_execution>\r\n"
              "</program_execution>\r\n";
    // A phase with no samples at the end of the record is written self-closing as well.
    QTest::newRow("last phase empty") << QStringList({"P7"})
                                      << emptyRabcRoot()
            + ">\r\n"
              "    <phase_execution num_phase=\"7\"/>\r\n"
              "</program_execution>\r\n";
}

void TestRecords::rabcWrittenLayout() {
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, body);
    RabcPtr record(new RabcRecord);
    for (const QString &entry : entries) {
        if (entry.startsWith(QLatin1Char('P'))) {
            // "P7" gives mid(1) "7", so a phase start with number 7.
            record->addEntry(phaseStart(entry.mid(1).toInt()));
        } else {
            const QStringList parts = entry.split(QLatin1Char('/'));
            // parts.value(2) returns an empty string when there is no third field, so "5/6"
            // becomes a sample without an error.
            record->addEntry(sample(parts[0].toInt(), parts[1].toInt(), parts.value(2)));
        }
    }
    record->setPath(tempPath("layout.rabc"));
    // QVERIFY inside the lambda returns only from the lambda, but a failure is still recorded by
    // Qt Test.
    QByteArray printed = captureStdout([&] { QVERIFY(m_files.writeRabc(record.get())); });
    QCOMPARE(printed, QByteArray());
    QCOMPARE(fileBytes(record->path()), Declaration + body);
    RabcPtr again(m_files.readRabc(record->path()));
    QCOMPARE(describe(*again), entries);
}

void TestRecords::rabcPhaseWithoutValidNumber_data() {
    QTest::addColumn<QByteArray>("phaseStart");
    QTest::newRow("no num_phase") << QByteArray("<phase_execution>");
    QTest::newRow("num_phase 0") << QByteArray("<phase_execution num_phase=\"0\">");
    QTest::newRow("num_phase not a number") << QByteArray("<phase_execution num_phase=\"two\">");
    QTest::newRow("num_phase empty") << QByteArray("<phase_execution num_phase=\"\">");
}

// Such an element starts no phase: its samples belong to the phase before it.
void TestRecords::rabcPhaseWithoutValidNumber() {
    QFETCH(QByteArray, phaseStart);
    const QString path = tempFile("p.rabc",
                                  "<program_execution>\n"
                                  "  <phase_execution num_phase=\"1\"><record level=\"1\"/>"
                                  "</phase_execution>\n  "
                                      + phaseStart
                                      + "<record level=\"2\" temperature=\"3\"/>"
                                        "</phase_execution>\n"
                                        "</program_execution>\n");
    RabcPtr record(m_files.readRabc(path));
    // The malformed element adds no P entry, so the sample 2/3 follows the sample of phase 1. That
    // sample has no temperature attribute and reads as 1/0.
    QCOMPARE(describe(*record), QStringList({"P1", "1/0", "2/3"}));
}

void TestRecords::rabcWords_data() {
    QTest::addColumn<QByteArray>("attributes");
    // The warming type and mode expected after reading the root attributes given in each row.
    QTest::addColumn<int>("warmingType");
    QTest::addColumn<int>("mode");

    QTest::newRow("electric, factory")
        << QByteArray("warming_type=\"ELECTRIC\" mode=\"FACTORY\"") << 1 << 0;
    QTest::newRow("vapor, self-service")
        << QByteArray("warming_type=\"VAPOR\" mode=\"SELF_SERVICE\"") << 2 << 2;
    QTest::newRow("hot water, sanitary")
        << QByteArray("warming_type=\"HOT_WATER\" mode=\"SANITARY\"") << 3 << 3;
    // A word is recognized anywhere inside the value, so surrounding characters do not matter.
    QTest::newRow("contained") << QByteArray("warming_type=\"xxVAPORyy\" mode=\"[OPL]\"") << 2 << 1;
    // When a value holds two words, ELECTRIC is taken over HOT_WATER and OPL over SANITARY.
    QTest::newRow("first word tested wins")
        << QByteArray("warming_type=\"HOT_WATER ELECTRIC\" mode=\"SANITARY OPL\"") << 1 << 1;
    // Matching is case-sensitive. An unmatched or missing value keeps the defaults, warming type 0
    // and mode 1.
    QTest::newRow("lower case leaves the values")
        << QByteArray("warming_type=\"electric\" mode=\"sanitary\"") << 0 << 1;
    QTest::newRow("empty leaves the values") << QByteArray("warming_type=\"\" mode=\"\"") << 0 << 1;
    QTest::newRow("absent") << QByteArray() << 0 << 1;
}

void TestRecords::rabcWords() {
    QFETCH(QByteArray, attributes);
    QFETCH(int, warmingType);
    QFETCH(int, mode);
    const QString path = tempFile("w.rabc", "<program_execution " + attributes + "/>");
    RabcPtr record(m_files.readRabc(path));
    QCOMPARE(record->warmingType(), warmingType);
    QCOMPARE(record->mode(), mode);
}

void TestRecords::rabcWrittenWords_data() {
    QTest::addColumn<int>("warmingType");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("written");

    // On writing, warming type 0 and 1 both become ELECTRIC, while modes 0 to 3 map to FACTORY,
    // OPL, SELF_SERVICE and SANITARY.
    QTest::newRow("0, 0") << 0 << 0 << QByteArray("warming_type=\"ELECTRIC\" mode=\"FACTORY\"");
    QTest::newRow("1, 1") << 1 << 1 << QByteArray("warming_type=\"ELECTRIC\" mode=\"OPL\"");
    QTest::newRow("2, 2") << 2 << 2 << QByteArray("warming_type=\"VAPOR\" mode=\"SELF_SERVICE\"");
    QTest::newRow("3, 3") << 3 << 3 << QByteArray("warming_type=\"HOT_WATER\" mode=\"SANITARY\"");
    // Values outside 0 to 3, above or below, are written as ELECTRIC and OPL.
    QTest::newRow("outside") << 4 << 7 << QByteArray("warming_type=\"ELECTRIC\" mode=\"OPL\"");
    QTest::newRow("negative") << -1 << -1 << QByteArray("warming_type=\"ELECTRIC\" mode=\"OPL\"");
}

void TestRecords::rabcWrittenWords() {
    QFETCH(int, warmingType);
    QFETCH(int, mode);
    QFETCH(QByteArray, written);
    RabcPtr record(new RabcRecord);
    record->setWarmingType(warmingType);
    record->setMode(mode);
    record->setPath(tempPath("w.rabc"));
    QVERIFY(m_files.writeRabc(record.get()));
    // On failure the whole written file is printed as the message, so the actual attributes can be
    // seen.
    QVERIFY2(fileBytes(record->path()).contains(written), fileBytes(record->path()).constData());
}

void TestRecords::rabcTextsAndNullValues() {
    RabcPtr record(new RabcRecord);
    // Mixes markup characters, a newline, a tab and non-Latin characters so that both escaping and
    // the UTF-8 encoding are exercised.
    const QString comments = QStringLiteral("a < b & \"c\"\nsecond line\tend \u00e9\u4e2d\u0416");
    record->setComments(comments);
    record->setProgramName(QStringLiteral("\u00c7amur > 40\u00b0"));
    record->setWeight(-5);
    record->addEntry(sample(7, 8, QStringLiteral("E&<\"")));
    record->setPath(tempPath("texts.rabc"));
    QVERIFY(m_files.writeRabc(record.get()));

    const QByteArray bytes = fileBytes(record->path());
    // A null date and a null start time are written as empty attributes and read back as null.
    QVERIFY(bytes.contains("date=\"\" start_time=\"\""));
    // Newline and tab inside an attribute are written as character references; without them a
    // reader would normalize them to spaces and the comments would not round-trip.
    QVERIFY(bytes.contains("&#10;second line&#9;end"));

    RabcPtr again(m_files.readRabc(record->path()));
    QCOMPARE(again->comments(), comments);
    QCOMPARE(again->programName(), record->programName());
    // A negative weight is kept as it is.
    QCOMPARE(again->weight(), -5);
    QVERIFY(again->date().isNull());
    QVERIFY(again->startTime().isNull());
    QCOMPARE(describe(*again), QStringList({"7/8/E&<\""}));
}

void TestRecords::rabcScanFindsItsElementsOnly() {
    // Another root: the path only.
    RabcPtr statistics(m_files.readRabc(testData("records/full.sts")));
    QCOMPARE(statistics->path(), testData("records/full.sts"));
    QVERIFY(statistics->serialNumber().isEmpty());
    QVERIFY(statistics->entries().isEmpty());
    QCOMPARE(statistics->mode(), 1);

    // The root anywhere, entries at any depth inside it, nothing outside it; a second root
    // adds its entries after those of the first.
    const QString path = tempFile("nested.rabc",
                                  "<outer><record level=\"99\"/>"
                                  "<program_execution weight=\"12x\" program_name=\"A\">"
                                  "<wrapper><phase_execution num_phase=\"2\"><deeper>"
                                  "<record level=\"1\" temperature=\"2\"/></deeper>"
                                  "</phase_execution></wrapper></program_execution>"
                                  "<record level=\"98\"/>"
                                  "<program_execution program_name=\"B\"><record level=\"3\"/>"
                                  "</program_execution></outer>");
    RabcPtr record(m_files.readRabc(path));
    // Attributes of the second root overwrite those of the first, so the program name ends up as
    // B.
    QCOMPARE(record->programName(), QStringLiteral("B"));
    // Neither root yields a weight: "12x" is not a whole number and the second root has no weight,
    // so the value stays at 0.
    QCOMPARE(record->weight(), 0);
    // The records with levels 99 and 98 lie outside any root and are skipped; the wrapper and
    // deeper elements do not hide the phase and sample inside them.
    QCOMPARE(describe(*record), QStringList({"P2", "1/2", "3/0"}));
}

void TestRecords::rabcCutOffAndMalformed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");

    const QByteArray full = fileBytes(testData("records/phases.rabc"));
    // The cut point is the start of the sample with level 35, the third entry of the fixture.
    const int cut = full.indexOf("<record level=\"35\"");
    // Keeping ten more bytes leaves a half-written start tag, which must not produce a partial
    // entry.
    QTest::newRow("cut inside a phase") << full.left(cut + 10) << QStringList({"P1", "10/20"});
    QTest::newRow("cut after a record") << full.left(cut) << QStringList({"P1", "10/20"});
    // The root closes while a phase is still open; reading stops there, so the later record is not
    // read.
    QTest::newRow("mismatched tag")
        << QByteArray("<program_execution><phase_execution num_phase=\"4\"><record level=\"1\"/>"
                      "</program_execution><record level=\"2\"/>")
        << QStringList({"P4", "1/0"});
    // Empty and unreadable input also counts as incomplete and gives no entries.
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5) << QStringList();
}

// No message, what was read before the fault stays, the path stays set.
void TestRecords::rabcCutOffAndMalformed() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    const QString path = tempFile("cut.rabc", bytes);
    // complete starts as true so that the test proves the reader sets it to false.
    bool complete = true;
    RabcPtr record;
    const QByteArray printed
        = captureStdout([&] { record.reset(m_files.readRabc(path, &complete)); });
    QCOMPARE(printed, QByteArray());
    QVERIFY(!complete);
    // Unlike a missing file, a file that opens but fails to parse keeps its path in the record.
    QCOMPARE(record->path(), path);
    QCOMPARE(describe(*record), entries);
}

void TestRecords::rabcCompactFile() {
    // Written without any blank between the tags: the first child is not lost.
    const QString path = tempFile("compact.rabc",
                                  "<?xml version=\"1.0\"?><program_execution mode=\"FACTORY\">"
                                  "<record level=\"1\" temperature=\"2\" error=\"\"/>"
                                  "<phase_execution num_phase=\"1\"><record level=\"3\"/>"
                                  "</phase_execution></program_execution>");
    bool complete = false;
    RabcPtr record(m_files.readRabc(path, &complete));
    QVERIFY(complete);
    // mode FACTORY reads as 0, from an attribute on a root that directly follows the declaration.
    QCOMPARE(record->mode(), 0);
    // The sample written before the phase stays first, and the phase's sample has no temperature,
    // so it reads as 3/0.
    QCOMPARE(describe(*record), QStringList({"1/2", "P1", "3/0"}));
}

void TestRecords::rabcMissingFileAndFolder() {
    // A missing file still returns a record, which the deleter frees, with the path left empty.
    RabcPtr record;
    bool complete = true;
    QByteArray printed = captureStdout(
        [&] { record.reset(m_files.readRabc(tempPath("missing.rabc"), &complete)); });
    // The message goes to stdout with a trailing newline, and complete becomes false.
    QCOMPARE(printed, QByteArray("Error opening RABC file\n"));
    QVERIFY(!complete);
    QVERIFY(record->path().isEmpty());
    QVERIFY(record->entries().isEmpty());

    record->setPath(tempPath("no-folder/x.rabc"));
    // Writing into a folder that does not exist fails and prints a message of its own.
    printed = captureStdout([&] { QVERIFY(!m_files.writeRabc(record.get())); });
    QCOMPARE(printed, QByteArray("Error opening RABC file to write\n"));
    // The writer must not create the missing folder.
    QVERIFY(!QFile::exists(tempPath("no-folder")));
}

void TestRecords::historicalNewRecord() {
    const HistoricalRecord record;
    // A new record holds two separate counter blocks, never null.
    QVERIFY(record.total());
    QVERIFY(record.partial());
    QVERIFY(record.total() != record.partial());
    // HistoricalCounterFields is a table of getter pointers, called with ->*, so every counter is
    // checked without naming each one.
    for (const HistoricalCounterField &field : HistoricalCounterFields) {
        QCOMPARE((record.total()->*field.get)(), 0);
        QCOMPARE((record.partial()->*field.get)(), 0);
    }
    QVERIFY(record.errors().isEmpty());
    QCOMPARE(record.selfService(), false);
    QCOMPARE(record.warmingType(), 0);
    QCOMPARE(record.mode(), 1);
    for (const QString &text :
         {record.comments(), record.serialNumber(), record.washingMachineModel(), record.path()})
        QVERIFY(text.isEmpty() && !text.isNull());
    // swVersion is the one text that stays null on a new record; the others are empty but not
    // null.
    QVERIFY(record.swVersion().isNull());
    QVERIFY(record.date().isNull() && record.startDate().isNull() && record.time().isNull());

    const HistoricalError error;
    QVERIFY(error.date().isNull() && error.time().isNull() && error.text().isNull());
}

void TestRecords::historicalBlockOwnership() {
    HistoricalRecord record;
    HistoricalCounters *total = record.total();
    HistoricalCounters *partial = record.partial();
    // A marker value makes it visible whether the block still holds the same object after the
    // calls below.
    total->setE12(-4);

    // Passing the block the record already owns changes nothing.
    record.setTotal(record.total());
    QCOMPARE(record.total(), total);
    QCOMPARE(record.total()->e12(), -4);
    record.setPartial(record.partial());
    QCOMPARE(record.partial(), partial);

    // A null block is refused and the current one stays.
    record.setTotal(nullptr);
    QCOMPARE(record.total(), total);
    // Taking the other block would free it twice later.
    record.setTotal(partial);
    QCOMPARE(record.total(), total);
    record.setPartial(total);
    QCOMPARE(record.partial(), partial);

    auto *fresh = new HistoricalCounters;
    fresh->setOutputInflateBack(9);
    // A new block replaces the owned one and is taken over by the record, which frees it at the
    // end of the test.
    record.setTotal(fresh);
    QCOMPARE(record.total(), fresh);
    QCOMPARE(record.total()->outputInflateBack(), 9);

    for (int i = 0; i < 3; ++i) {
        auto *error = new HistoricalError;
        error->setText(QString::number(i));
        record.addError(error);
    }
    // A null error is ignored, so three errors remain, kept in the order they were added.
    record.addError(nullptr);
    QCOMPARE(record.errors().size(), 3);
    QCOMPARE(record.errors().at(2)->text(), QStringLiteral("2"));
    record.deleteAllErrors();
    QVERIFY(record.errors().isEmpty());
}

void TestRecords::historicalReadsFullFile() {
    const QString path = testData("records/full.sts");
    // complete starts false so that a successful read has to set it to true.
    bool complete = false;
    HistoricalPtr record;
    const QByteArray printed
        = captureStdout([&] { record.reset(m_files.readHistorical(path, &complete)); });
    QCOMPARE(printed, QByteArray());
    QVERIFY(complete);
    QCOMPARE(record->path(), path);
    QCOMPARE(record->date(), QDate(2019, 12, 31));
    QCOMPARE(record->time(), QTime(23, 59, 58));
    QCOMPARE(record->serialNumber(), QStringLiteral("SN-7"));
    QCOMPARE(record->washingMachineModel(), QStringLiteral("QK-60"));
    QCOMPARE(record->warmingType(), 3);
    QCOMPARE(record->mode(), 2);
    // selfService is set together with mode 2, SELF_SERVICE.
    QVERIFY(record->selfService());
    QCOMPARE(record->swVersion(), QStringLiteral("v2.10 & b"));
    QCOMPARE(record->startDate(), QDate(2014, 5, 6));
    QCOMPARE(record->comments(), QStringLiteral("stats\n\r\tend"));

    // Each counter i holds fixtureTotal(i) in total and fixturePartial(i) in partial, so a counter
    // read into the wrong slot shows up as a mismatch.
    for (int i = 0; i < int(HistoricalCounterFields.size()); ++i) {
        const HistoricalCounterField &field = HistoricalCounterFields[i];
        QCOMPARE((record->total()->*field.get)(), fixtureTotal(i));
        QCOMPARE((record->partial()->*field.get)(), fixturePartial(i));
    }
    // A few by name, so that the order of the table is checked too.
    QCOMPARE(record->total()->workingTimeTotal(), fixtureTotal(0));
    // For example, e1 is entry 6 in the table, so it must hold 43.
    QCOMPARE(record->total()->e1(), fixtureTotal(6));
    QCOMPARE(record->total()->e30(), fixtureTotal(35));
    QCOMPARE(record->total()->outputDose2HotWater(), fixtureTotal(52));
    QCOMPARE(record->total()->outputT1Fill(), fixtureTotal(66));
    QCOMPARE(record->partial()->outputInflateBack(), fixturePartial(73));

    const QList<HistoricalError *> errors = record->errors();
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors[0]->date(), QDate(2019, 1, 2));
    QCOMPARE(errors[0]->time(), QTime(3, 4, 5));
    QCOMPARE(errors[0]->text(), QStringLiteral("E5 fill <timeout>"));
    // An error element without date and time attributes gives null values.
    QVERIFY(errors[1]->date().isNull());
    QVERIFY(errors[1]->time().isNull());
    QCOMPARE(errors[1]->text(),
             QStringLiteral("\u041e\u0448\u0438\u0431\u043a\u0430 \u0434\u0432"
                            "\u0435\u0440\u0438"));
}

void TestRecords::historicalRoundTripBytes() {
    const QString source = testData("records/full.sts");
    HistoricalPtr record(m_files.readHistorical(source));
    record->setPath(tempPath("copy.sts"));
    const QByteArray printed
        = captureStdout([&] { QVERIFY(m_files.writeHistorical(record.get())); });
    QCOMPARE(printed, QByteArray());
    // Reading and writing the full fixture must reproduce it byte for byte, which also fixes the
    // writers' indentation, CRLF line ends and field order.
    QCOMPARE(fileBytes(record->path()), fileBytes(source));
}

void TestRecords::historicalMissingBlockWrittenAsZeros() {
    const QString path
        = tempFile("nopartial.sts", "<values><total><E5>3</E5></total><errors/></values>");
    HistoricalPtr record(m_files.readHistorical(path));
    // With no partial element in the file, the partial block keeps its zeros.
    QCOMPARE(record->total()->e5(), 3);
    for (const HistoricalCounterField &field : HistoricalCounterFields)
        QCOMPARE((record->partial()->*field.get)(), 0);

    QVERIFY(m_files.writeHistorical(record.get()));
    const QByteArray bytes = fileBytes(path);
    const int partial = bytes.indexOf("    <partial>\r\n");
    const int end = bytes.indexOf("    </partial>\r\n");
    QVERIFY(partial > 0 && end > partial);
    // The slice runs from the opening partial line up to the closing one, so it holds that line
    // plus one line for each of the 74 counters.
    const QByteArray block = bytes.mid(partial, end - partial);
    QCOMPARE(block.count("\r\n"), 75);
    // Every counter is written as a zero value, so a missing block still produces complete output.
    QCOMPARE(block.count(">0</"), 74);
    QVERIFY(block.contains("        <working_time_total>0</working_time_total>\r\n"));
    // An error log with no errors is written as a self-closing errors element just before the
    // closing root.
    QVERIFY(bytes.endsWith("    <errors/>\r\n</values>\r\n"));
}

void TestRecords::historicalBlockContents() {
    const QString path = tempFile("blocks.sts",
                                  "<values>"
                                  "<total><E5></E5><E6>x</E6><E7> 8 </E7><E31>5</E31>"
                                  "<group><E11>11</E11></group><E13>1</E13><E13>2</E13></total>"
                                  "<partial><E1>1</E1></partial>"
                                  "<partial><E2>2</E2></partial>"
                                  "</values>");
    HistoricalPtr record(m_files.readHistorical(path));
    const HistoricalCounters *total = record->total();
    // Empty text and non-numeric text both read as 0.
    QCOMPARE(total->e5(), 0);
    QCOMPARE(total->e6(), 0);
    // Spaces around the number are accepted, so " 8 " gives 8.
    QCOMPARE(total->e7(), 8);
    // A counter nested in another element inside a block is still read.
    QCOMPARE(total->e11(), 11);
    // A counter absent from the block keeps 0.
    QCOMPARE(total->e12(), 0);
    // When a counter appears twice, the last value wins.
    QCOMPARE(total->e13(), 2);
    // A repeated block replaces the earlier one.
    QCOMPARE(record->partial()->e1(), 0);
    QCOMPARE(record->partial()->e2(), 2);
}

void TestRecords::historicalModeWords_data() {
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("expectedMode");
    QTest::addColumn<bool>("selfService");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("factory") << QByteArray("FACTORY") << 0 << false << QByteArray("FACTORY");
    QTest::newRow("opl") << QByteArray("OPL") << 1 << false << QByteArray("OPL");
    QTest::newRow("self-service") << QByteArray("SELF_SERVICE") << 2 << true
                                  << QByteArray("SELF_SERVICE");
    QTest::newRow("sanitary") << QByteArray("SANITARY") << 3 << false << QByteArray("SANITARY");
    // Mode words are matched case-sensitively; an unmatched word keeps mode 1, which is written
    // back as OPL. selfService is true only for SELF_SERVICE.
    QTest::newRow("none of the words")
        << QByteArray("self_service") << 1 << false << QByteArray("OPL");
}

void TestRecords::historicalModeWords() {
    QFETCH(QByteArray, mode);
    QFETCH(int, expectedMode);
    QFETCH(bool, selfService);
    QFETCH(QByteArray, written);
    const QString path = tempFile("mode.sts", "<values mode=\"" + mode + "\"/>");
    HistoricalPtr record(m_files.readHistorical(path));
    QCOMPARE(record->mode(), expectedMode);
    QCOMPARE(record->selfService(), selfService);
    QVERIFY(m_files.writeHistorical(record.get()));
    // Writing back the read record checks the mapping from mode numbers to words for the
    // historical writer.
    QVERIFY(fileBytes(path).contains("mode=\"" + written + "\""));
}

void TestRecords::historicalErrorLog() {
    // Holds an error outside any errors element, an invalid calendar date, a time without seconds,
    // an empty error nested in another element, and a second errors element.
    const QString path = tempFile("errors.sts",
                                  "<values><error>outside</error>"
                                  "<errors><error date=\"2020/02/30\" time=\"10:00\">bad date"
                                  "</error><group><error/></group></errors>"
                                  "<errors><error date=\"2020/02/29\">second</error></errors>"
                                  "</values>");
    HistoricalPtr record(m_files.readHistorical(path));
    const QList<HistoricalError *> errors = record->errors();
    // The error outside the log is skipped. The nested empty one counts, and the second errors
    // element appends to the first instead of replacing it, unlike a repeated counter block.
    QCOMPARE(errors.size(), 3);
    // 2020/02/30 is not a real date, so the date stays null.
    QVERIFY(errors[0]->date().isNull());
    // "10:00" has no seconds and gives a null time.
    QVERIFY(errors[0]->time().isNull());
    QCOMPARE(errors[0]->text(), QStringLiteral("bad date"));
    QVERIFY(errors[1]->text().isEmpty());
    QCOMPARE(errors[2]->date(), QDate(2020, 2, 29));
    QCOMPARE(errors[2]->text(), QStringLiteral("second"));

    QVERIFY(m_files.writeHistorical(record.get()));
    // Null dates and times are written as empty attributes, and the valid date keeps the
    // yyyy/MM/dd form.
    QVERIFY(
        fileBytes(path).contains("    <errors>\r\n"
                                 "        <error date=\"\" time=\"\">bad date</error>\r\n"
                                 "        <error date=\"\" time=\"\"></error>\r\n"
                                 "        <error date=\"2020/02/29\" time=\"\">second</error>\r\n"
                                 "    </errors>\r\n"));
}

void TestRecords::historicalScanFindsItsElementsOnly() {
    // A file with another root gives a record with only its path and default values.
    HistoricalPtr rabc(m_files.readHistorical(testData("records/phases.rabc")));
    QCOMPARE(rabc->path(), testData("records/phases.rabc"));
    QVERIFY(rabc->serialNumber().isEmpty());
    QVERIFY(rabc->errors().isEmpty());
    QCOMPARE(rabc->total()->workingTimeTotal(), 0);

    // Counters count only inside a block, errors only inside errors, everything only inside
    // values.
    const QString path = tempFile("scan.sts",
                                  "<outer><total><E1>9</E1></total>"
                                  "<values serial_number=\"A\"><E2>9</E2>"
                                  "<any><total><errors><error>no</error></errors><E3>3</E3>"
                                  "</total></any></values>"
                                  "<errors><error>no</error></errors></outer>");
    HistoricalPtr record(m_files.readHistorical(path));
    QCOMPARE(record->serialNumber(), QStringLiteral("A"));
    // E1 lies in a total outside values and is ignored; E2 sits directly under values, outside any
    // block, and is ignored too.
    QCOMPARE(record->total()->e1(), 0);
    QCOMPARE(record->total()->e2(), 0);
    QCOMPARE(record->total()->e3(), 3);
    // The errors element inside total does not count as the log, and the one after values closes
    // is outside the root, so no errors are read.
    QVERIFY(record->errors().isEmpty());
}

void TestRecords::historicalCutOff() {
    const QByteArray full = fileBytes(testData("records/full.sts"));
    // Keeping five bytes past the cut leaves the E12 start tag with no text after it.
    const int cut = full.indexOf("<E12>");
    const QString path = tempFile("cut.sts", full.left(cut + 5));
    bool complete = true;
    HistoricalPtr record;
    const QByteArray printed
        = captureStdout([&] { record.reset(m_files.readHistorical(path, &complete)); });
    QCOMPARE(printed, QByteArray());
    QVERIFY(!complete);
    QCOMPARE(record->path(), path);
    QCOMPARE(record->serialNumber(), QStringLiteral("SN-7"));
    // Counters before the cut are kept: e11 holds fixtureTotal(16), which is 113.
    QCOMPARE(record->total()->e11(), fixtureTotal(16));
    // e12 keeps its default because its text was cut away, and the partial block was never
    // reached.
    QCOMPARE(record->total()->e12(), 0);
    QCOMPARE(record->partial()->e1(), 0);
}

void TestRecords::historicalCompactFile() {
    // No blanks between tags, so the first counter and the first error must be read right after
    // their parent's start tag.
    const QString path = tempFile("compact.sts",
                                  "<values><total><working_time_total>5</working_time_total>"
                                  "<E1>6</E1></total><errors><error>first</error></errors>"
                                  "</values>");
    HistoricalPtr record(m_files.readHistorical(path));
    QCOMPARE(record->total()->workingTimeTotal(), 5);
    QCOMPARE(record->total()->e1(), 6);
    QCOMPARE(record->errors().size(), 1);
}

void TestRecords::historicalMissingFileAndFolder() {
    HistoricalPtr record;
    bool complete = true;
    QByteArray printed = captureStdout(
        [&] { record.reset(m_files.readHistorical(tempPath("missing.sts"), &complete)); });
    // A missing file prints a message and returns a record with both counter blocks in place.
    QCOMPARE(printed, QByteArray("Error opening historical file\n"));
    QVERIFY(!complete);
    QVERIFY(record->path().isEmpty());
    QVERIFY(record->total() && record->partial());

    record->setPath(tempPath("no-folder/x.sts"));
    printed = captureStdout([&] { QVERIFY(!m_files.writeHistorical(record.get())); });
    // Unlike writeRabc, a failed historical write prints nothing, and it also must not create the
    // folder.
    QCOMPARE(printed, QByteArray());
    QVERIFY(!QFile::exists(tempPath("no-folder")));
}

// Runs the tests with a core application and no GUI; the moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
