// Each reader tells a file of its own kind from a file of another kind.
#include "filemanager.h"
#include "historicalrecord.h"
#include "machineconfig.h"
#include "phase.h"
#include "priceplan.h"
#include "program.h"
#include "rabcrecord.h"
#include "recordtestutil.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One small file of each kind; each root's comments name the kind.
const QByteArray programXml = R"(<program name="x" comments="program">
<phase><phase_type>SPIN</phase_type><time>7</time>
<dosage start_dosage="" time_dosage="3" delay_dosage="0">2</dosage></phase>
<phase><time>3</time></phase>
</program>)";
// Holds time 9 and one dosage, so the phase reader's summary for it is phase|9|1.
const QByteArray phaseXml = R"(<phase comments="phase"><time>9</time>
<dosage start_dosage="" time_dosage="3" delay_dosage="0">4</dosage></phase>)";
const QByteArray rabcXml = R"(<program_execution program_name="Cotton" comments="rabc">
<phase_execution num_phase="1"><record level="10" temperature="20" error=""/></phase_execution>
</program_execution>)";
// Its body value is the serial number attribute, not a count, so a statistics reading that finds
// nothing ends in a bare bar.
const QByteArray statisticsXml = R"(<values serial_number="SN-1" comments="statistics">
<total><E1>4</E1></total></values>)";
const QByteArray configXml = R"(<config_washer comments="config"><language>2</language>
</config_washer>)";
// Through the price-plan reader its id gives the 4 and its root comments the plan part of plan|4.
const QByteArray planXml = R"(<Plan id="4" comments="plan"><Price>2.5</Price></Plan>)";
// A root that no reader here owns, yet the config reader still takes its language element, so the
// config row expects |3 with a false complete flag.
const QByteArray settingsXml = R"(<velmora_config><temp_celsius>TRUE</temp_celsius>
<language>3</language><currency>27</currency></velmora_config>)";

// Wraps content in an element of the given name, e.g. nestedIn("root", "<a/>") gives
// <root><a/></root>; the name is also used for the closing tag, so it must carry no attributes.
QByteArray nestedIn(const QByteArray &root, const QByteArray &content) {
    return '<' + root + '>' + content + "</" + root + '>';
}

// What a reader made of a file: the root's comments and the value that tells most of its body.
struct Reading
{
    // Root comments, a bar, then the kind's body value; with empty comments it starts with the
    // bar, as in |0.
    QString summary;
    // The path the document reports, which the test requires to equal the path it wrote.
    QString path;
    // Set by readAs from the reader's out-flag, not by describe, so it stays false until then.
    bool complete = false;
};

// Takes ownership of the document a reader returns and deletes it on return; body turns the
// document into its kind's value. The document is dereferenced unchecked, so each reader must
// return one even for a foreign file.
template<typename Document, typename Describe> Reading describe(Document *read, Describe body) {
    const std::unique_ptr<Document> document(read);
    return {document->comments() + QLatin1Char('|') + body(*document), document->path()};
}

// Picks the reader by kind and hands complete straight to it, so the flag is whatever that reader
// reports for the file.
Reading readKind(const QString &kind, const QString &path, bool *complete) {
    const FileManager files;
    // Formats counts and ids as decimal text so every body lambda yields a QString.
    const auto number = [](int value) { return QString::number(value); };
    if (kind == QLatin1String("program")) {
        return describe(files.readProgram(path, complete),
                        [&](const Program &p) { return number(p.phases().size()); });
    }
    if (kind == QLatin1String("phase")) {
        return describe(files.readPhase(path, complete), [&](const Phase &p) {
            // The phase body joins two values, time then dosage count, e.g. phase|9|1.
            return number(p.time()) + QLatin1Char('|') + number(p.dosages().size());
        });
    }
    if (kind == QLatin1String("rabc")) {
        return describe(files.readRabc(path, complete),
                        [&](const RabcRecord &r) { return number(r.entries().size()); });
    }
    if (kind == QLatin1String("statistics")) {
        return describe(files.readHistorical(path, complete),
                        [](const HistoricalRecord &r) { return r.serialNumber(); });
    }
    if (kind == QLatin1String("config")) {
        return describe(files.readConfig(path, complete),
                        [&](const MachineConfig &c) { return number(c.language()); });
    }
    // Any kind not matched above, priceplan included, falls through to the price-plan reader.
    return describe(files.readPricePlan(path, complete),
                    [&](const PricePlan &p) { return number(p.id()); });
}

Reading readAs(const QString &kind, const QString &path) {
    // Starts false, so the flag is false unless the reader sets it.
    bool complete = false;
    Reading reading = readKind(kind, path, &complete);
    reading.complete = complete;
    return reading;
}

} // namespace

class TestFileKinds : public QObject
{
    Q_OBJECT

private slots:
    void readerTellsItsKind_data();
    void readerTellsItsKind();
};

// Columns are the reader kind, the file body after the XML declaration, the expected complete flag
// and the expected summary; four rows per kind come from the table, then cross-kind and nesting
// rows.
void TestFileKinds::readerTellsItsKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("summary");

    // Root and element that no reader owns; each reader should find nothing and give its kind's
    // empty summary.
    const QByteArray unknown = "<root><item>1</item></root>";
    const struct
    {
        const char *kind;
        QByteArray own;
        QByteArray ownRootInOtherCase;
        QString summary;
        QString emptySummary;
    } kinds[] = {
        {"program", programXml, "<PROGRAM/>", "program|2", "|0"},
        {"phase", phaseXml, "<Phase comments=\"phase\"/>", "phase|9|1", "|0|0"},
        {"rabc", rabcXml, "<Program_execution comments=\"rabc\"/>", "rabc|2", "|0"},
        {"statistics", statisticsXml, "<VALUES comments=\"statistics\"/>", "statistics|SN-1", "|"},
        {"config", configXml, "<Config_washer comments=\"config\"/>", "config|2", "|0"},
        {"priceplan", planXml, "<plan id=\"4\" comments=\"plan\"/>", "plan|4", "|0"},
    };
    // Four rows per kind, 24 in all from the six-entry table.
    for (const auto &kind : kinds) {
        // Starts a row named after kind and case, e.g. "phase: own kind", with the kind in the
        // first column; the returned QTestData takes the other three.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", kind.kind, name) << QString::fromLatin1(kind.kind);
        };
        row("own kind") << kind.own << true << kind.summary;
        // Wrapped in an unknown root, the own file is still expected to read as complete with the
        // full summary.
        row("own kind in an unknown root") << nestedIn("root", kind.own) << true << kind.summary;
        row("unknown root, none of its elements") << unknown << false << kind.emptySummary;
        // The root name differs only in letter case, e.g. PROGRAM against program; the expected
        // empty summary and false flag require the readers to match root names case-sensitively.
        row("own root name in other case") << kind.ownRootInOtherCase << false << kind.emptySummary;
    }

    // Files of other kinds read as they always have (their elements wherever they stand), but
    // are not taken for whole files of the reader's kind.
    QTest::newRow("program: a phase file") << "program" << phaseXml << false << "|1";
    QTest::newRow("program: a configuration") << "program" << configXml << false << "|0";
    // Read as a phase, the program file yields the time of its last phase element, 3, and the one
    // dosage element it holds.
    QTest::newRow("phase: a program file") << "phase" << programXml << false << "|3|1";
    QTest::newRow("phase: a price plan") << "phase" << planXml << false << "|0|0";
    QTest::newRow("rabc: statistics") << "rabc" << statisticsXml << false << "|0";
    QTest::newRow("rabc: a program file") << "rabc" << programXml << false << "|0";
    QTest::newRow("statistics: a RABC record") << "statistics" << rabcXml << false << "|";
    QTest::newRow("statistics: a configuration") << "statistics" << configXml << false << "|";
    QTest::newRow("config: the settings file") << "config" << settingsXml << false << "|3";
    QTest::newRow("config: a price plan") << "config" << planXml << false << "|0";
    QTest::newRow("priceplan: a configuration") << "priceplan" << configXml << false << "|0";
    QTest::newRow("priceplan: a RABC record") << "priceplan" << rabcXml << false << "|0";
    // The own root inside another kind's root still leaves the file of that other kind.
    QTest::newRow("priceplan: a plan inside a program")
        << "priceplan" << nestedIn("program", planXml) << false << "plan|4";

    // One phase holds the values of the last and the dosages of all, but not both phases.
    QTest::newRow("phase: two phases in a library")
        << "phase"
        << nestedIn("library",
                    phaseXml + QByteArray(phaseXml).replace("9", "5").replace("4<", "6<"))
        << false << "phase|5|2";
}

// Writes the row's content to a temporary file, reads it with the chosen reader while capturing
// standard output, then checks the flag, the summary and the reported path.
void TestFileKinds::readerTellsItsKind() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, complete);
    QFETCH(QString, summary);

    // Removed together with its contents when the test function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file.xml"));
    // Every file gets the same UTF-8 XML declaration in front, so the rows hold only the body.
    QVERIFY(writeBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + content));

    Reading reading;
    // A file of another kind is no fault of the file: nothing is printed for it.
    QCOMPARE(captureStdout([&] { reading = readAs(kind, path); }), QByteArray());
    QCOMPARE(reading.complete, complete);
    QCOMPARE(reading.summary, summary);
    // The document must keep the path it was read from.
    QCOMPARE(reading.path, path);
}

// Runs on QCoreApplication; the readers need no GUI.
QTEST_GUILESS_MAIN(TestFileKinds)
#include "tst_filekinds.moc"
