/*
 * Tests how FileManager reads and writes program (.prg) and phase (.phs) files, and how
 * PhaseLibrary loads a folder of phase files. Written files are checked byte for byte: CRLF line
 * ends, four-blank indentation, literals in capitals, escaped text, and one literal table per
 * field. Reading is checked against literal tables, round trips, shipped test data, broken or
 * oversized input, and what each call prints, captured from standard output and compared with the
 * expected lines. init gives every test a fresh temporary folder. Read documents are held in smart
 * pointers, so they are freed even when a check returns early.
 */
#include "dosage.h"
#include "filemanager.h"
#include "phase.h"
#include "phaselibrary.h"
#include "program.h"
#include "programliterals.h"
#include "recordtestutil.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

// Expected output when the reader prints nothing.
const QByteArray noLines;
// Printed when the file cannot be read at all, as for a missing file; the parse line follows it.
const QByteArray readingFailed = "Error reading\nXML contains errors\n";
// Printed alone when the bytes were read but could not be parsed.
const QByteArray notParsed = "XML contains errors\n";

// Derives every field from seed, so phases built with different seeds differ. The modulo keeps
// enumerated fields in range. For example, seed 2 gives phase type 3, level 3, washing speed 3,
// spin speed 4 and water output 3.
void setAllValues(Phase *phase, int seed) {
    // The degree sign checks that non-ASCII element text survives a round trip.
    phase->setPhaseName(QStringLiteral("Phase %1 ").arg(seed) + QChar(0x00B0));
    phase->setPhaseType(1 + seed % 5);
    phase->setTime(10 + seed);
    phase->setTemperature(42.5 + seed);
    phase->setLevel(1 + seed % 5);
    phase->setSpeedWashing(1 + seed % 4);
    phase->setSpeedSpin(1 + (seed + 1) % 4);
    // seed % 2 converts to bool, so odd seeds set the input.
    phase->setInputHotWater(seed % 2);
    phase->setInputColdWater(false);
    phase->setInputAuxiliar(true);
    phase->setInputT1(seed % 2 == 0);
    phase->setInputT2(true);
    phase->setInputT3(seed % 3 == 0);
    phase->setInputRegulation(true);
    phase->setWashingRateMove(20 + seed);
    phase->setWashingRateStop(5 + seed);
    phase->setFillMovement(true);
    phase->setThermalShutdown(seed % 2);
    phase->setDrainMovement(true);
    phase->setWaterOutput(1 + seed % 5);
    phase->setCoolTemperature(35.25);
    phase->setOptimalDistribution(true);
    phase->setStopProgram(seed % 2 == 0);
    phase->setLoosenClumps(true);
}

// Compares every value field but not the name, comments, path or dosages, which depend on the file
// kind and are checked by the callers. QCOMPARE returns from this helper only, so after a failure
// here the caller goes on running.
void compareValues(const Phase *read, const Phase *written) {
    QCOMPARE(read->phaseType(), written->phaseType());
    QCOMPARE(read->time(), written->time());
    QCOMPARE(read->temperature(), written->temperature());
    QCOMPARE(read->level(), written->level());
    QCOMPARE(read->speedWashing(), written->speedWashing());
    QCOMPARE(read->speedSpin(), written->speedSpin());
    QCOMPARE(read->inputHotWater(), written->inputHotWater());
    QCOMPARE(read->inputColdWater(), written->inputColdWater());
    QCOMPARE(read->inputAuxiliar(), written->inputAuxiliar());
    QCOMPARE(read->inputT1(), written->inputT1());
    QCOMPARE(read->inputT2(), written->inputT2());
    QCOMPARE(read->inputT3(), written->inputT3());
    QCOMPARE(read->inputRegulation(), written->inputRegulation());
    QCOMPARE(read->washingRateMove(), written->washingRateMove());
    QCOMPARE(read->washingRateStop(), written->washingRateStop());
    QCOMPARE(read->fillMovement(), written->fillMovement());
    QCOMPARE(read->thermalShutdown(), written->thermalShutdown());
    QCOMPARE(read->drainMovement(), written->drainMovement());
    QCOMPARE(read->waterOutput(), written->waterOutput());
    QCOMPARE(read->coolTemperature(), written->coolTemperature());
    QCOMPARE(read->optimalDistribution(), written->optimalDistribution());
    QCOMPARE(read->stopProgram(), written->stopProgram());
    QCOMPARE(read->loosenClumps(), written->loosenClumps());
}

// number, start, time, delay of each dosage, in list order
QList<QList<int>> dosageValues(const Phase *phase) {
    QList<QList<int>> values;
    for (const Dosage *dosage : phase->dosages()) {
        values.append(
            {dosage->number(), dosage->startDosage(), dosage->timeDosage(), dosage->delayDosage()});
    }
    return values;
}

// Samples enough starting values to tell a phase that a failed read left untouched from one that
// took any content.
bool isDefaultPhase(const Phase *phase) {
    return phase->phaseType() == 0 && phase->time() == 0 && phase->temperature() == 0.0
        && phase->level() == 0 && !phase->inputColdWater() && phase->waterOutput() == 0
        && phase->dosages().isEmpty() && phase->phaseName().isEmpty() && phase->comments().isEmpty()
        && phase->path().isEmpty();
}

struct ProgramDeleter
{
    // Empties the phase list before deleting the program it was given.
    void operator()(Program *program) const {
        program->deleteAllPhases();
        delete program;
    }
};
using ProgramPtr = std::unique_ptr<Program, ProgramDeleter>;
using PhasePtr = std::unique_ptr<Phase>;

// The text that the written bytes give an element or attribute.
QString writtenValue(const QByteArray &bytes, const QString &name) {
    // Tries an attribute first, then an element, and the first match in the whole file wins. The
    // leading blank in the attribute pattern keeps a short name from matching the tail of a longer
    // one, so "dosage" never matches "start_dosage=".
    const QString text = QString::fromUtf8(bytes);
    QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral(" %1=\"([^\"]*)\"").arg(name)).match(text);
    if (!match.hasMatch())
        match = QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(name)).match(text);
    // "<absent>" marks that neither form was found, which is distinct from an empty value such as
    // an empty level element.
    return match.hasMatch() ? match.captured(1) : QStringLiteral("<absent>");
}

} // namespace

class TestProgramFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writtenProgramBytes();
    void writtenEmptyProgram();
    void writtenPhaseBytes();
    void writtenLiterals_data();
    void writtenLiterals();
    void readLiterals_data();
    void readLiterals();
    void programRoundTrip();
    void phaseRoundTrip();
    void favoriteReadsZero();
    void machineFile();
    void compactFiles();
    void lineEnds_data();
    void lineEnds();
    void utf16File();
    void decimalCommaLocale();
    void phaseFileRules();
    void badFiles_data();
    void badFiles();
    void writeFailures();
    void hostileInput_data();
    void hostileInput();
    void hugeTextNode();

    void libraryFolderRules();
    void libraryKeepsBrokenFiles();
    void libraryMissingFolder();

private:
    // Builds a path inside the current test's temporary folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Replaced by init before each test function. The old QTemporaryDir removes its folder when
    // destroyed, so files never carry over from one test to another.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A single FileManager serves every test.
    FileManager m_files;
};

void TestProgramFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // Without a valid temporary folder, every path below would point nowhere.
    QVERIFY(m_dir->isValid());
}

// Fixes the exact bytes of a program file: a UTF-8 declaration, CRLF after every line, header
// values as attributes, phase values as child elements in a fixed order, and dosages last.
void TestProgramFile::writtenProgramBytes() {
    Program program;
    // The name attribute is written as set, with the degree sign in UTF-8, even though reading
    // takes the name from the path.
    program.setName(QStringLiteral("Cotton 60") + QChar(0x00B0));
    program.setTemperature(60);
    program.setId(7);
    // 2.5 is written with two decimals, as "2.50".
    program.setPrice(2.5);
    program.setProgramType(ProgramType::SelfService);
    program.setFavorite(1);
    // The comments hold every character that XML escapes. Inside an attribute, the newline and the
    // tab are written as &#10; and &#9;, because XML attribute-value normalization would turn raw
    // ones into blanks.
    program.setComments(QStringLiteral("a <b> & \"c\"\nd\te"));
    program.setPath(path("Cotton_60@.prg"));
    auto *phase = new Phase;
    phase->setPhaseName(QStringLiteral("Main <1> & 2"));
    phase->setPhaseType(PhaseType::Washing);
    phase->setTime(12);
    phase->setTemperature(42.5);
    phase->setLevel(PhaseLevel::Medium);
    phase->setSpeedWashing(WashingSpeed::Normal);
    phase->setInputHotWater(true);
    phase->setWashingRateMove(20);
    phase->setWashingRateStop(5);
    phase->setCoolTemperature(60.0);
    phase->addDosage(3, 0, DosageStart::TargetLevel, 10);
    // DosageStart::None is written as ERROR_START_DOSAGE. Dosages are written in call order (3
    // before 1), although reading sorts them.
    phase->addDosage(1, 2, DosageStart::None, 5);
    program.addPhase(phase);

    QVERIFY(m_files.writeProgram(&program));
    // speed_spin and water_output at 0 are written as empty elements in a program file.
    // cool_temperature 60.0 is written as "60", with no decimals.
    QCOMPARE(fileBytes(program.path()),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<program name=\"Cotton 60\xC2\xB0\" temperature=\"60\" id=\"7\" "
                        "price=\"2.50\" program_type=\"Self_service\" favorite=\"1\" "
                        "comments=\"a &lt;b&gt; &amp; &quot;c&quot;&#10;d&#9;e\">\r\n"
                        "    <phase>\r\n"
                        "        <phase_name>Main &lt;1&gt; &amp; 2</phase_name>\r\n"
                        "        <phase_type>WASHING</phase_type>\r\n"
                        "        <time>12</time>\r\n"
                        "        <temperature>42.5</temperature>\r\n"
                        "        <level>MEDIUM</level>\r\n"
                        "        <speed_washing>NORMAL</speed_washing>\r\n"
                        "        <speed_spin></speed_spin>\r\n"
                        "        <input_hot_water>TRUE</input_hot_water>\r\n"
                        "        <input_cold_water>FALSE</input_cold_water>\r\n"
                        "        <input_auxiliar>FALSE</input_auxiliar>\r\n"
                        "        <input_T1>FALSE</input_T1>\r\n"
                        "        <input_T2>FALSE</input_T2>\r\n"
                        "        <input_T3>FALSE</input_T3>\r\n"
                        "        <input_regulation>FALSE</input_regulation>\r\n"
                        "        <washing_rate_move>20</washing_rate_move>\r\n"
                        "        <washing_rate_stop>5</washing_rate_stop>\r\n"
                        "        <fill_movement>FALSE</fill_movement>\r\n"
                        "        <thermal_shutdown>FALSE</thermal_shutdown>\r\n"
                        "        <drain_movement>FALSE</drain_movement>\r\n"
                        "        <water_output></water_output>\r\n"
                        "        <cool_temperature>60</cool_temperature>\r\n"
                        "        <optimal_distribution>FALSE</optimal_distribution>\r\n"
                        "        <stop_program>FALSE</stop_program>\r\n"
                        "        <loosen_clumps>FALSE</loosen_clumps>\r\n"
                        "        <dosage start_dosage=\"TARGET_LEVEL\" time_dosage=\"10\" "
                        "delay_dosage=\"0\">3</dosage>\r\n"
                        "        <dosage start_dosage=\"ERROR_START_DOSAGE\" time_dosage=\"5\" "
                        "delay_dosage=\"2\">1</dosage>\r\n"
                        "    </phase>\r\n"
                        "</program>\r\n"));
}

// A program with no phases closes its header as an empty element, and the empty name and comments
// are still written as attributes.
void TestProgramFile::writtenEmptyProgram() {
    Program program;
    program.setPath(path("empty.prg"));
    QVERIFY(m_files.writeProgram(&program));
    QCOMPARE(fileBytes(program.path()),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<program name=\"\" temperature=\"0\" id=\"0\" price=\"1.00\" "
                        "program_type=\"Standard\" favorite=\"0\" comments=\"\"/>\r\n"));
}

// A phase file carries only the comments as a header attribute. The name is a phase_name element,
// and the phase children sit one indentation level lower than in a program.
void TestProgramFile::writtenPhaseBytes() {
    Phase phase;
    phase.setPath(path("Rinse_40@.phs"));
    phase.setPhaseName(QStringLiteral("Rinse 40") + QChar(0x00B0));
    phase.setComments(QStringLiteral("Soft \u0432\u043E\u0434\u0430"));
    phase.setPhaseType(PhaseType::Rinse);
    phase.setTime(4);
    phase.setSpeedSpin(SpinSpeed::Maximum);
    phase.setInputColdWater(true);
    phase.addDosage(14, 1, DosageStart::TargetTemperature, 8);

    QVERIFY(m_files.writePhase(&phase));
    // Here water_output 0 is written as "NO", unlike the empty element in a program file, and
    // level and speed_washing at 0 are empty.
    QCOMPARE(fileBytes(phase.path()),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<phase comments=\"Soft \xD0\xB2\xD0\xBE\xD0\xB4\xD0\xB0\">\r\n"
                        "    <phase_name>Rinse 40\xC2\xB0</phase_name>\r\n"
                        "    <phase_type>RINSE</phase_type>\r\n"
                        "    <time>4</time>\r\n"
                        "    <temperature>0</temperature>\r\n"
                        "    <level></level>\r\n"
                        "    <speed_washing></speed_washing>\r\n"
                        "    <speed_spin>MAXIMUM</speed_spin>\r\n"
                        "    <input_hot_water>FALSE</input_hot_water>\r\n"
                        "    <input_cold_water>TRUE</input_cold_water>\r\n"
                        "    <input_auxiliar>FALSE</input_auxiliar>\r\n"
                        "    <input_T1>FALSE</input_T1>\r\n"
                        "    <input_T2>FALSE</input_T2>\r\n"
                        "    <input_T3>FALSE</input_T3>\r\n"
                        "    <input_regulation>FALSE</input_regulation>\r\n"
                        "    <washing_rate_move>0</washing_rate_move>\r\n"
                        "    <washing_rate_stop>0</washing_rate_stop>\r\n"
                        "    <fill_movement>FALSE</fill_movement>\r\n"
                        "    <thermal_shutdown>FALSE</thermal_shutdown>\r\n"
                        "    <drain_movement>FALSE</drain_movement>\r\n"
                        "    <water_output>NO</water_output>\r\n"
                        "    <cool_temperature>0</cool_temperature>\r\n"
                        "    <optimal_distribution>FALSE</optimal_distribution>\r\n"
                        "    <stop_program>FALSE</stop_program>\r\n"
                        "    <loosen_clumps>FALSE</loosen_clumps>\r\n"
                        "    <dosage start_dosage=\"TARGET_TEMPERATURE\" time_dosage=\"8\" "
                        "delay_dosage=\"1\">14</dosage>\r\n"
                        "</phase>\r\n"));
}

// Each row gives a field, the integer stored, and the text expected in a program file and in a
// phase file. For program_type, the phase-file column is never used.
void TestProgramFile::writtenLiterals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("inProgram");
    QTest::addColumn<QString>("inPhaseFile");
    // Both 0 and the out-of-range 6 are written as "Standard", the same text as 1. Since
    // readLiterals reads "Standard" as 1, a 0 does not survive a round trip.
    QTest::newRow("program type 0") << "program_type" << 0 << "Standard"
                                    << "";
    QTest::newRow("program type 1") << "program_type" << 1 << "Standard"
                                    << "";
    QTest::newRow("program type 2") << "program_type" << 2 << "Self_service"
                                    << "";
    QTest::newRow("program type 3") << "program_type" << 3 << "Sanitary"
                                    << "";
    QTest::newRow("program type 4") << "program_type" << 4 << "Autotest"
                                    << "";
    QTest::newRow("program type 5") << "program_type" << 5 << "User_created"
                                    << "";
    QTest::newRow("program type 6") << "program_type" << 6 << "Standard"
                                    << "";
    QTest::newRow("phase type 0") << "phase_type" << 0 << "NOT-EXIST"
                                  << "NOT-EXIST";
    QTest::newRow("phase type 1") << "phase_type" << 1 << "PRE-WASHING"
                                  << "PRE-WASHING";
    QTest::newRow("phase type 2") << "phase_type" << 2 << "WASHING"
                                  << "WASHING";
    QTest::newRow("phase type 3") << "phase_type" << 3 << "RINSE"
                                  << "RINSE";
    QTest::newRow("phase type 4") << "phase_type" << 4 << "SPIN"
                                  << "SPIN";
    QTest::newRow("phase type 5") << "phase_type" << 5 << "SOAKING"
                                  << "SOAKING";
    // -1 is written like 0, as "NOT-EXIST".
    QTest::newRow("phase type -1") << "phase_type" << -1 << "NOT-EXIST"
                                   << "NOT-EXIST";
    // Levels 0 and 6 are written as empty text. Each field has its own word list: level 2 is
    // "LOW", while spin speed 2 is "NORMAL".
    QTest::newRow("level 0") << "level" << 0 << ""
                             << "";
    QTest::newRow("level 1") << "level" << 1 << "MINIMUM"
                             << "MINIMUM";
    QTest::newRow("level 2") << "level" << 2 << "LOW"
                             << "LOW";
    QTest::newRow("level 3") << "level" << 3 << "MEDIUM"
                             << "MEDIUM";
    QTest::newRow("level 4") << "level" << 4 << "HIGH"
                             << "HIGH";
    QTest::newRow("level 5") << "level" << 5 << "MAXIMUM"
                             << "MAXIMUM";
    QTest::newRow("level 6") << "level" << 6 << ""
                             << "";
    QTest::newRow("washing speed 1") << "speed_washing" << 1 << "MINIMUM"
                                     << "MINIMUM";
    QTest::newRow("washing speed 2") << "speed_washing" << 2 << "LOW"
                                     << "LOW";
    QTest::newRow("washing speed 3") << "speed_washing" << 3 << "NORMAL"
                                     << "NORMAL";
    QTest::newRow("washing speed 4") << "speed_washing" << 4 << "HIGH"
                                     << "HIGH";
    QTest::newRow("washing speed 5") << "speed_washing" << 5 << ""
                                     << "";
    QTest::newRow("spin speed 0") << "speed_spin" << 0 << ""
                                  << "";
    QTest::newRow("spin speed 1") << "speed_spin" << 1 << "MINIMUM"
                                  << "MINIMUM";
    QTest::newRow("spin speed 2") << "speed_spin" << 2 << "NORMAL"
                                  << "NORMAL";
    QTest::newRow("spin speed 3") << "speed_spin" << 3 << "MEDIUM"
                                  << "MEDIUM";
    QTest::newRow("spin speed 4") << "speed_spin" << 4 << "MAXIMUM"
                                  << "MAXIMUM";
    // Water output is the one field whose files differ: 0 is empty in a program but "NO" in a
    // phase file, while the out-of-range 7 is "NO" in both.
    QTest::newRow("water output 0") << "water_output" << 0 << ""
                                    << "NO";
    QTest::newRow("water output 1") << "water_output" << 1 << "D1"
                                    << "D1";
    QTest::newRow("water output 2") << "water_output" << 2 << "D2"
                                    << "D2";
    QTest::newRow("water output 3") << "water_output" << 3 << "T1"
                                    << "T1";
    QTest::newRow("water output 4") << "water_output" << 4 << "T2"
                                    << "T2";
    QTest::newRow("water output 5") << "water_output" << 5 << "T3"
                                    << "T3";
    QTest::newRow("water output 7") << "water_output" << 7 << "NO"
                                    << "NO";
    // Starts 0 and 4 are both written as ERROR_START_DOSAGE.
    QTest::newRow("dosage start 0") << "start_dosage" << 0 << "ERROR_START_DOSAGE"
                                    << "ERROR_START_DOSAGE";
    QTest::newRow("dosage start 1") << "start_dosage" << 1 << "SECURITY_LEVEL"
                                    << "SECURITY_LEVEL";
    QTest::newRow("dosage start 2") << "start_dosage" << 2 << "TARGET_LEVEL"
                                    << "TARGET_LEVEL";
    QTest::newRow("dosage start 3") << "start_dosage" << 3 << "TARGET_TEMPERATURE"
                                    << "TARGET_TEMPERATURE";
    QTest::newRow("dosage start 4") << "start_dosage" << 4 << "ERROR_START_DOSAGE"
                                    << "ERROR_START_DOSAGE";
}

void TestProgramFile::writtenLiterals() {
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(QString, inProgram);
    QFETCH(QString, inPhaseFile);

    // The program owns the phase, which is also written to a phase file of its own below.
    Program program;
    program.setPath(path("literal.prg"));
    auto *phase = new Phase;
    phase->setPath(path("literal.phs"));
    program.addPhase(phase);
    // Each row sets only one field, and all the others keep their starting values.
    if (name == "program_type")
        program.setProgramType(value);
    else if (name == "phase_type")
        phase->setPhaseType(value);
    else if (name == "level")
        phase->setLevel(value);
    else if (name == "speed_washing")
        phase->setSpeedWashing(value);
    else if (name == "speed_spin")
        phase->setSpeedSpin(value);
    else if (name == "water_output")
        phase->setWaterOutput(value);
    else if (name == "start_dosage")
        phase->addDosage(1, 0, value, 0);

    QVERIFY(m_files.writeProgram(&program));
    // writtenValue takes the first occurrence; for start_dosage, that is the attribute of the only
    // dosage.
    QCOMPARE(writtenValue(fileBytes(program.path()), name), inProgram);
    // program_type exists only in program files, so those rows skip the phase file.
    if (name != "program_type") {
        QVERIFY(m_files.writePhase(phase));
        QCOMPARE(writtenValue(fileBytes(phase->path()), name), inPhaseFile);
    }
}

// Each row gives a field, the text placed in a file, and the value expected back. Matching is
// case-sensitive: "STANDARD" and "washing" give 0. A phase-type word inside longer text still
// counts, so "xRINSEx" gives 3.
void TestProgramFile::readLiterals_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("Standard") << "program_type"
                              << "Standard" << 1;
    QTest::newRow("Self_service") << "program_type"
                                  << "Self_service" << 2;
    QTest::newRow("Sanitary") << "program_type"
                              << "Sanitary" << 3;
    QTest::newRow("Autotest") << "program_type"
                              << "Autotest" << 4;
    QTest::newRow("User_created") << "program_type"
                                  << "User_created" << 5;
    // A program type that does not match gives 0, which the writer turns back into "Standard".
    QTest::newRow("program type in capitals") << "program_type"
                                              << "STANDARD" << 0;
    QTest::newRow("program type unknown") << "program_type"
                                          << "Custom" << 0;
    QTest::newRow("PRE-WASHING") << "phase_type"
                                 << "PRE-WASHING" << 1;
    QTest::newRow("WASHING") << "phase_type"
                             << "WASHING" << 2;
    QTest::newRow("RINSE") << "phase_type"
                           << "RINSE" << 3;
    QTest::newRow("SPIN") << "phase_type"
                          << "SPIN" << 4;
    QTest::newRow("SOAKING") << "phase_type"
                             << "SOAKING" << 5;
    QTest::newRow("NOT-EXIST") << "phase_type"
                               << "NOT-EXIST" << 0;
    QTest::newRow("phase type lower case") << "phase_type"
                                           << "washing" << 0;
    QTest::newRow("phase type contained") << "phase_type"
                                          << "xRINSEx" << 3;
    QTest::newRow("level empty") << "level"
                                 << "" << 0;
    QTest::newRow("level MINIMUM") << "level"
                                   << "MINIMUM" << 1;
    QTest::newRow("level LOW") << "level"
                               << "LOW" << 2;
    QTest::newRow("level MEDIUM") << "level"
                                  << "MEDIUM" << 3;
    QTest::newRow("level HIGH") << "level"
                                << "HIGH" << 4;
    QTest::newRow("level MAXIMUM") << "level"
                                   << "MAXIMUM" << 5;
    QTest::newRow("washing NORMAL") << "speed_washing"
                                    << "NORMAL" << 3;
    QTest::newRow("washing HIGH") << "speed_washing"
                                  << "HIGH" << 4;
    // "MEDIUM" is a spin-speed word, not a washing-speed word, so it reads as 0. "HIGH" likewise
    // reads as 0 for spin speed.
    QTest::newRow("washing MEDIUM is none") << "speed_washing"
                                            << "MEDIUM" << 0;
    QTest::newRow("spin NORMAL") << "speed_spin"
                                 << "NORMAL" << 2;
    QTest::newRow("spin MEDIUM") << "speed_spin"
                                 << "MEDIUM" << 3;
    QTest::newRow("spin MAXIMUM") << "speed_spin"
                                  << "MAXIMUM" << 4;
    QTest::newRow("spin HIGH is none") << "speed_spin"
                                       << "HIGH" << 0;
    QTest::newRow("output empty") << "water_output"
                                  << "" << 0;
    QTest::newRow("output NO") << "water_output"
                               << "NO" << 0;
    QTest::newRow("output D1") << "water_output"
                               << "D1" << 1;
    QTest::newRow("output T3") << "water_output"
                               << "T3" << 5;
    // Text holding both "NO" and "D2" reads as 0.
    QTest::newRow("output NO first") << "water_output"
                                     << "NO D2" << 0;
    // ERROR_START_DOSAGE reads back as 0, the value that writes it.
    QTest::newRow("start ERROR") << "start_dosage"
                                 << "ERROR_START_DOSAGE" << 0;
    QTest::newRow("start SECURITY_LEVEL") << "start_dosage"
                                          << "SECURITY_LEVEL" << 1;
    QTest::newRow("start TARGET_LEVEL") << "start_dosage"
                                        << "TARGET_LEVEL" << 2;
    QTest::newRow("start TARGET_TEMPERATURE") << "start_dosage"
                                              << "TARGET_TEMPERATURE" << 3;
}

void TestProgramFile::readLiterals() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, value);

    QString body;
    // program_type goes in the header attribute, start_dosage in the attribute of a dosage
    // numbered 1, and every other field in a phase child element.
    if (name == "program_type")
        body = QStringLiteral("<program program_type=\"%1\"/>").arg(text);
    else if (name == "start_dosage")
        body = QStringLiteral("<program><phase><dosage start_dosage=\"%1\">1</dosage></phase>"
                              "</program>")
                   .arg(text);
    else
        body = QStringLiteral("<program><phase><%1>%2</%1></phase></program>").arg(name, text);
    // These bodies have no XML declaration and no line ends, yet they must still be read.
    QVERIFY(writeBytes(path("literal.prg"), body.toUtf8()));

    // ProgramPtr frees the read program even when a check below returns early.
    ProgramPtr program(m_files.readProgram(path("literal.prg")));
    if (name == "program_type") {
        QCOMPARE(program->programType(), value);
        return;
    }
    // The size check returns first on failure, before first() could be called on an empty list.
    QCOMPARE(program->phases().size(), 1);
    const Phase *phase = program->phases().first();
    if (name == "phase_type")
        QCOMPARE(phase->phaseType(), value);
    else if (name == "level")
        QCOMPARE(phase->level(), value);
    else if (name == "speed_washing")
        QCOMPARE(phase->speedWashing(), value);
    else if (name == "speed_spin")
        QCOMPARE(phase->speedSpin(), value);
    else if (name == "water_output")
        QCOMPARE(phase->waterOutput(), value);
    else if (name == "start_dosage")
        QCOMPARE(phase->dosages().first()->startDosage(), value);
}

void TestProgramFile::programRoundTrip() {
    Program program;
    // The name is set only to show that it is not what reading gives back: the reader takes it
    // from the file name, so Whites_90@ becomes "Whites 90°".
    program.setName(QStringLiteral("ignored"));
    program.setPrice(12.5);
    program.setComments(QStringLiteral("<&\"\n\u00E9\u00E8 \u0421\u0442\u0438\u0440\u043A\u0430"));
    program.setTemperature(88);
    // A negative id must survive the round trip.
    program.setId(-4);
    program.setProgramType(ProgramType::UserCreated);
    program.setPath(path("Whites_90@.prg"));
    auto *first = new Phase;
    setAllValues(first, 1);
    first->addDosage(5, 3, DosageStart::TargetTemperature, 30);
    first->addDosage(2, 0, DosageStart::SecurityLevel, 12);
    auto *second = new Phase;
    setAllValues(second, 2);
    program.addPhase(first);
    program.addPhase(second);

    QVERIFY(m_files.writeProgram(&program));
    const QByteArray written = fileBytes(program.path());
    // complete starts false, so the reader itself must set it to true.
    bool complete = false;
    ProgramPtr read;
    // Reading a file that was just written prints nothing.
    QCOMPARE(captureStdout([&] { read.reset(m_files.readProgram(program.path(), &complete)); }),
             noLines);
    QVERIFY(complete);

    QCOMPARE(read->name(), QStringLiteral("Whites 90") + QChar(0x00B0));
    QCOMPARE(read->path(), program.path());
    QCOMPARE(read->price(), 12.5);
    QCOMPARE(read->comments(), program.comments());
    QCOMPARE(read->temperature(), 88);
    QCOMPARE(read->id(), -4);
    QCOMPARE(read->programType(), int(ProgramType::UserCreated));
    QCOMPARE(read->phases().size(), 2);
    for (int i = 0; i < 2; ++i) {
        compareValues(read->phases()[i], program.phases()[i]);
        QCOMPARE(read->phases()[i]->phaseName(), program.phases()[i]->phaseName());
        // Phases inside a program file keep no comments and no path of their own.
        QVERIFY(read->phases()[i]->comments().isEmpty());
        QVERIFY(read->phases()[i]->path().isEmpty());
    }
    // Read back in ascending number order.
    QCOMPARE(dosageValues(read->phases()[0]), (QList<QList<int>> {{2, 1, 12, 0}, {5, 3, 30, 3}}));
    QVERIFY(read->phases()[1]->dosages().isEmpty());

    // Written again, only the dosage order has changed; after that nothing drifts, non-ASCII
    // text included.
    read->setName(program.name());
    QVERIFY(m_files.writeProgram(read.get()));
    const QByteArray rewritten = fileBytes(program.path());
    // Only the size is compared, because the two dosage elements swapped places while keeping
    // their bytes.
    QCOMPARE(rewritten.size(), written.size());
    ProgramPtr again(m_files.readProgram(program.path()));
    again->setName(program.name());
    QVERIFY(m_files.writeProgram(again.get()));
    // The third write equals the second byte for byte: after the dosages are sorted once, nothing
    // changes.
    QCOMPARE(fileBytes(program.path()), rewritten);
}

void TestProgramFile::phaseRoundTrip() {
    Phase phase;
    setAllValues(&phase, 3);
    // WaterOutput::None replaces the seeded output, so the "NO" of a phase file is read back as 0.
    phase.setWaterOutput(WaterOutput::None);
    phase.setComments(QStringLiteral("\"quoted\" <tag> & \u00FC\u00DF\n\u0416"));
    phase.setPath(path("Pre_wash_30@.phs"));
    phase.addDosage(9, 4, DosageStart::TargetLevel, 11);
    phase.addDosage(1, 0, DosageStart::SecurityLevel, 6);

    QVERIFY(m_files.writePhase(&phase));
    bool complete = false;
    PhasePtr read;
    const QByteArray printed
        = captureStdout([&] { read.reset(m_files.readPhase(phase.path(), &complete)); });
    QCOMPARE(printed, noLines);
    QVERIFY(complete);
    compareValues(read.get(), &phase);
    QCOMPARE(read->waterOutput(), 0);
    // As with programs, the name comes from the file name, Pre_wash_30@, and not from the
    // phase_name element.
    QCOMPARE(read->phaseName(), QStringLiteral("Pre wash 30") + QChar(0x00B0));
    // Unlike phases inside a program, a phase file keeps its comments and its path.
    QCOMPARE(read->comments(), phase.comments());
    QCOMPARE(read->path(), phase.path());
    // {1, 1, 6, 0} comes before {9, 2, 11, 4}: the dosages are sorted by number on reading.
    QCOMPARE(dosageValues(read.get()), (QList<QList<int>> {{1, 1, 6, 0}, {9, 2, 11, 4}}));
}

// favorite is written as 1, but reading always gives 0, so rewriting a read program stores 0.
void TestProgramFile::favoriteReadsZero() {
    Program program;
    program.setFavorite(1);
    program.setPath(path("fav.prg"));
    QVERIFY(m_files.writeProgram(&program));
    QCOMPARE(writtenValue(fileBytes(program.path()), "favorite"), QStringLiteral("1"));
    ProgramPtr read(m_files.readProgram(program.path()));
    QCOMPARE(read->favorite(), 0);
    QVERIFY(m_files.writeProgram(read.get()));
    QCOMPARE(writtenValue(fileBytes(program.path()), "favorite"), QStringLiteral("0"));
}

void TestProgramFile::machineFile() {
    // Name from the file, not the attribute; legacy degree sign; elements in any order, the last
    // of a name standing; dosages sorted, duplicates merged, numbers outside 1 to 14 ignored;
    // cold water when no input is on; a phase's values never carried into the next.
    ProgramPtr program(m_files.readProgram(testData("programs/Cotton_60@.prg")));
    QCOMPARE(program->name(), QStringLiteral("Cotton 60") + QChar(0x00B0));
    QCOMPARE(program->temperature(), 60);
    QCOMPARE(program->id(), 17);
    QCOMPARE(program->price(), 3.0);
    QCOMPARE(program->programType(), int(ProgramType::Sanitary));
    QCOMPARE(program->favorite(), 0);
    QCOMPARE(program->comments(), QStringLiteral("Night shift"));
    QCOMPARE(program->phases().size(), 2);

    const Phase *wash = program->phases()[0];
    // A phase inside a program keeps its phase_name text as it stands, and the @ is not turned
    // into a degree sign.
    QCOMPARE(wash->phaseName(), QStringLiteral("Main 60@"));
    QCOMPARE(wash->phaseType(), int(PhaseType::Washing));
    QCOMPARE(wash->time(), 25);
    QCOMPARE(wash->temperature(), 60.0);
    QCOMPARE(wash->level(), int(PhaseLevel::High));
    QCOMPARE(wash->speedWashing(), int(WashingSpeed::Normal));
    QCOMPARE(wash->speedSpin(), 0);
    QVERIFY(wash->inputHotWater());
    QVERIFY(!wash->inputColdWater());
    QCOMPARE(wash->waterOutput(), int(WaterOutput::D1));
    // Three dosages in ascending number order. Number 1 has every other value at 0.
    QCOMPARE(dosageValues(wash), (QList<QList<int>> {{1, 0, 0, 0}, {4, 2, 12, 2}, {9, 3, 30, 5}}));

    const Phase *rinse = program->phases()[1];
    QCOMPARE(rinse->phaseType(), int(PhaseType::Rinse));
    // The rinse shows zeros where the wash had values, so nothing from the first phase carried
    // over.
    QCOMPARE(rinse->temperature(), 0.0);
    QCOMPARE(rinse->time(), 0);
    QVERIFY(rinse->phaseName().isEmpty());
    QVERIFY(rinse->inputColdWater());
    QVERIFY(!rinse->inputHotWater());
    QVERIFY(rinse->dosages().isEmpty());

    // A header without attributes keeps the starting values.
    QVERIFY(writeBytes(path("bare.prg"), "<program><phase/></program>"));
    ProgramPtr bare(m_files.readProgram(path("bare.prg")));
    QCOMPARE(bare->price(), 1.0);
    QVERIFY(bare->comments().isEmpty());
    // The name comes from the file name bare.prg without its suffix, even with no name attribute.
    QCOMPARE(bare->name(), QStringLiteral("bare"));
    QCOMPARE(bare->phases().size(), 1);
    QVERIFY(bare->phases().first()->inputColdWater());
}

void TestProgramFile::compactFiles() {
    // Without blanks between tags the first child follows the start tag at once; it is read.
    ProgramPtr program(m_files.readProgram(testData("programs/compact.prg")));
    QCOMPARE(program->phases().size(), 2);
    QCOMPARE(program->phases()[0]->phaseName(), QStringLiteral("First"));
    QCOMPARE(program->phases()[0]->phaseType(), int(PhaseType::PreWashing));
    QCOMPARE(program->phases()[0]->temperature(), 40.0);
    QCOMPARE(program->phases()[1]->speedSpin(), int(SpinSpeed::Maximum));
    // The header price is read even though the children follow the start tag at once.
    QCOMPARE(program->price(), 1.5);

    PhasePtr phase(m_files.readPhase(testData("programs/compact.phs")));
    QCOMPARE(phase->phaseType(), int(PhaseType::Soaking));
    QCOMPARE(phase->time(), 7);
    QCOMPARE(phase->comments(), QStringLiteral("Compact"));
    // The single dosage is number 2, with start 2, time 3 and delay 1.
    QCOMPARE(dosageValues(phase.get()), (QList<QList<int>> {{2, 2, 3, 1}}));
}

void TestProgramFile::lineEnds_data() {
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
}

void TestProgramFile::lineEnds() {
    QFETCH(QByteArray, lineEnd);
    // The phase_name text holds a line break. With CRLF rows, the expected name still has a bare
    // LF, because XML parsing turns CR LF into LF.
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<program comments=\"x\">\n"
                       "    <phase>\n        <phase_name>two\nlines</phase_name>\n"
                       "        <time> 14 </time>\n    </phase>\n</program>\n";
    bytes.replace("\n", lineEnd);
    QVERIFY(writeBytes(path("ends.prg"), bytes));
    ProgramPtr program(m_files.readProgram(path("ends.prg")));
    QCOMPARE(program->phases().size(), 1);
    QCOMPARE(program->phases()[0]->phaseName(), QStringLiteral("two\nlines"));
    // The blanks around 14 do not stop the number from being read.
    QCOMPARE(program->phases()[0]->time(), 14);
}

void TestProgramFile::utf16File() {
    // U+010D is the bytes 0D 01 in UTF-16LE: nothing may treat that 0D as a line end.
    const QString text
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                         "<phase comments=\"\u010Dist\u010D\"><time>5</time></phase>");
    // FF FE is the little-endian UTF-16 byte order mark.
    QByteArray bytes("\xFF\xFE");
    // Copies the QString's UTF-16 code units straight into the bytes, which gives UTF-16LE only on
    // a little-endian host.
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QVERIFY(writeBytes(path("utf16.phs"), bytes));
    PhasePtr phase(m_files.readPhase(path("utf16.phs")));
    QCOMPARE(phase->comments(), QStringLiteral("\u010Dist\u010D"));
    // The time after the comments must still be read, so the 0D byte broke nothing.
    QCOMPARE(phase->time(), 5);
}

void TestProgramFile::decimalCommaLocale() {
    // Files always hold the "C" form; a machine whose locale writes a decimal comma reads both.
    struct RestoreLocale
    {
        // Saves the default locale before setDefault runs, and puts it back when the function
        // leaves, even after a failed check.
        QLocale saved;
        ~RestoreLocale() { QLocale::setDefault(saved); }
    } restore;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // price and cool_temperature use commas, temperature uses a point, and the time "1.000" is a
    // thousand with a group separator under German rules.
    QVERIFY(writeBytes(path("comma.prg"),
                       "<program price=\"2,5\"><phase><temperature>42.5</temperature>"
                       "<cool_temperature>37,5</cool_temperature><time>1.000</time>"
                       "<washing_rate_move> 12 </washing_rate_move></phase></program>"));
    ProgramPtr program(m_files.readProgram(path("comma.prg")));
    QCOMPARE(program->price(), 2.5);
    const Phase *phase = program->phases().first();
    QCOMPARE(phase->temperature(), 42.5);
    QCOMPARE(phase->coolTemperature(), 37.5);
    QCOMPARE(phase->time(), 0); // a group separator makes no number
    // The blanks around 12 are accepted for an integer field as well.
    QCOMPARE(phase->washingRateMove(), 12);

    program->setPath(path("written.prg"));
    QVERIFY(m_files.writeProgram(program.get()));
    const QByteArray written = fileBytes(program->path());
    // Writing ignores the default locale and always uses a point: "2.50".
    QCOMPARE(writtenValue(written, "price"), QStringLiteral("2.50"));
    QVERIFY(written.contains("<temperature>42.5</temperature>"));
    QVERIFY(written.contains("<cool_temperature>37.5</cool_temperature>"));
}

void TestProgramFile::phaseFileRules() {
    // Two phase elements: the values of the second, the dosages of both, the comments of the
    // first (the second has none), the name from the file.
    PhasePtr two(m_files.readPhase(testData("programs/Two_phases.phs")));
    QCOMPARE(two->phaseType(), int(PhaseType::Spin));
    QCOMPARE(two->time(), 0);
    QVERIFY(!two->inputT1());
    QVERIFY(two->inputColdWater());
    QCOMPARE(two->comments(), QStringLiteral("First"));
    QCOMPARE(two->phaseName(), QStringLiteral("Two phases"));
    // The first element's dosage 7 comes before the second element's dosage 3, so the two sets are
    // not merged into one sorted list.
    QCOMPARE(dosageValues(two.get()), (QList<QList<int>> {{7, 1, 8, 0}, {3, 2, 4, 1}}));

    // phase_name gives the file's name whatever it holds; without it the name stays empty.
    QVERIFY(writeBytes(path("Named_1.phs"), "<phase><phase_name>Other</phase_name></phase>"));
    QCOMPARE(PhasePtr(m_files.readPhase(path("Named_1.phs")))->phaseName(),
             QStringLiteral("Named 1"));
    QVERIFY(writeBytes(path("Unnamed.phs"), "<phase><time>3</time></phase>"));
    PhasePtr unnamed(m_files.readPhase(path("Unnamed.phs")));
    // Without phase_name, the name stays empty even though the file has a name of its own.
    QVERIFY(unnamed->phaseName().isEmpty());
    QCOMPARE(unnamed->time(), 3);
    QCOMPARE(unnamed->path(), path("Unnamed.phs"));
    // The path is always kept, but there is no comments attribute, so the comments stay empty.
    QVERIFY(unnamed->comments().isEmpty());
}

// Runs the same seven broken inputs against a program file and a phase file, 14 rows in all. A
// null QByteArray means no file is written, which differs from an empty array written as zero
// bytes.
void TestProgramFile::badFiles_data() {
    QTest::addColumn<bool>("phaseFile");
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::addColumn<QByteArray>("printed");
    const QByteArray truncated = fileBytes(testData("programs/truncated.prg"));
    // The explicit length keeps the leading NUL byte, where the C-string constructor would stop.
    const QByteArray binary("\x00\x01\xFF\xFEgarbage\x89PNG\r\n\x1A", 17);
    for (bool phaseFile : {false, true}) {
        const char *kind = phaseFile ? "phase: " : "program: ";
        // Only a missing file prints the reading line before the parse line.
        QTest::addRow("%smissing", kind) << phaseFile << QByteArray() << readingFailed;
        QTest::addRow("%sempty", kind) << phaseFile << QByteArray("") << notParsed;
        QTest::addRow("%struncated", kind) << phaseFile << truncated << notParsed;
        QTest::addRow("%sbinary", kind) << phaseFile << binary << notParsed;
        QTest::addRow("%smismatched tags", kind)
            << phaseFile << QByteArray("<program><phase><time>5</phase></time></program>")
            << notParsed;
        // A second root element is rejected even though the first one is complete.
        QTest::addRow("%stwo roots", kind)
            << phaseFile << QByteArray("<phase><time>5</time></phase><phase/>") << notParsed;
        // C3 must be followed by a continuation byte from 80 to BF, so C3 28 is not valid UTF-8.
        QTest::addRow("%sbad encoding", kind)
            << phaseFile
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><phase><time>\xC3\x28"
                          "</time></phase>")
            << notParsed;
    }
}

void TestProgramFile::badFiles() {
    QFETCH(bool, phaseFile);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, printed);
    const QString file = path(phaseFile ? "Bad_one.phs" : "Bad_one.prg");
    if (!bytes.isNull())
        QVERIFY(writeBytes(file, bytes));

    // complete starts true, so the reader itself must clear it.
    bool complete = true;
    if (phaseFile) {
        PhasePtr phase;
        QCOMPARE(captureStdout([&] { phase.reset(m_files.readPhase(file, &complete)); }), printed);
        // A failed phase read still returns a phase, holding only starting values.
        QVERIFY(isDefaultPhase(phase.get()));
    } else {
        ProgramPtr program;
        QCOMPARE(captureStdout([&] { program.reset(m_files.readProgram(file, &complete)); }),
                 printed);
        QVERIFY(program->phases().isEmpty());
        // A failed program read returns a program with no path and no name, unlike a good read,
        // which takes both from the file.
        QVERIFY(program->path().isEmpty());
        QVERIFY(program->name().isEmpty());
        QCOMPARE(program->price(), 1.0);
    }
    QVERIFY(!complete);
}

void TestProgramFile::writeFailures() {
    // A folder that does not exist: the two lines, no file, false. Characters outside Latin-1
    // show as "?".
    Program program;
    // The folder named by the two non-Latin-1 characters does not exist, so opening the file
    // fails.
    program.setPath(path(QStringLiteral("\u0421\u0442/a.prg")));
    bool written = true;
    QCOMPARE(captureStdout([&] { written = m_files.writeProgram(&program); }),
             "Error opening file to write\nFileName: " + path("\?\?/a.prg").toLatin1() + "\n");
    QVERIFY(!written);
    // The temporary folder stays empty: no partial file and no folder were created.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // Text that XML cannot hold fails the write after the file was opened: the file that stood
    // there stays as it was.
    Phase phase;
    phase.setPath(path("kept.phs"));
    QVERIFY(writeBytes(phase.path(), "previous content"));
    // U+0007 is not allowed in XML 1.0 text, so the write fails after the file was opened.
    phase.setComments(QStringLiteral("bell ") + QChar(0x07));
    QCOMPARE(captureStdout([&] { written = m_files.writePhase(&phase); }),
             "Error opening file to write\nFileName: " + phase.path().toLatin1() + "\n");
    QVERIFY(!written);
    // The earlier bytes remain unchanged after the failed write.
    QCOMPARE(fileBytes(phase.path()), QByteArray("previous content"));
    // Exactly one entry, so no leftover file was left beside the kept one.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);

    // A document without a path counts as not loaded: nothing is written.
    Program unsaved;
    // An empty path prints an empty file name.
    QCOMPARE(captureStdout([&] { written = m_files.writeProgram(&unsaved); }),
             QByteArray("Error opening file to write\nFileName: \n"));
    QVERIFY(!written);
}

void TestProgramFile::hostileInput_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("printed");
    QTest::addColumn<int>("phases");

    // Nine entity levels, each naming the level below ten times, so &l9; would expand to 10^9
    // copies of "lol", that is 3 × 10^9 characters.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE program [\n<!ENTITY l0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        laughs += QStringLiteral("<!ENTITY l%1 \"").arg(i).toLatin1();
        for (int j = 0; j < 10; ++j)
            laughs += "&l" + QByteArray::number(i - 1) + ";";
        laughs += "\">\n";
    }
    laughs += "]>\n<program><phase><phase_name>&l9;</phase_name></phase></program>\n";
    // The file is reported as a parse error and gives no phases, instead of being expanded.
    QTest::newRow("entity expansion") << laughs << notParsed << 0;

    // 200000 nested elements unknown to the reader must be got through within the time limit, and
    // the time element after them must still give one phase.
    const int depth = 200000;
    const QByteArray deep = "<program><phase>" + QByteArray("<a>").repeated(depth) + "x"
        + QByteArray("</a>").repeated(depth) + "<time>3</time></phase></program>";
    QTest::newRow("deep nesting") << deep << noLines << 1;

    // Never fetched: the reference stays unresolved and reads as nothing.
    QTest::newRow("external entity")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE p [<!ENTITY x SYSTEM "
                      "\"file:///etc/passwd\">]><program><phase><phase_name>&x;"
                      "</phase_name></phase></program>")
        << noLines << 1;
}

void TestProgramFile::hostileInput() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, printed);
    QFETCH(int, phases);
    QVERIFY(writeBytes(path("hostile.prg"), bytes));
    // The bound fails the test if reading any row takes longer than 10 s.
    QElapsedTimer timer;
    timer.start();
    ProgramPtr program;
    QCOMPARE(captureStdout([&] { program.reset(m_files.readProgram(path("hostile.prg"))); }),
             printed);
    QVERIFY2(timer.elapsed() < 10000, "reading took too long");
    QCOMPARE(program->phases().size(), phases);
    // No phase name may hold any text from an entity, whether expanded or fetched.
    for (const Phase *phase : program->phases())
        QVERIFY(phase->phaseName().isEmpty());
}

void TestProgramFile::hugeTextNode() {
    // 100 MB of text in one element, numbers that do not fit: read in bounded time, no crash.
    const QString file = path("Huge.phs");
    {
        // Writing 100 chunks of 1 << 20 bytes through QFile means the test never holds all 100 MiB
        // in memory.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<phase comments=\"big\"><notes>");
        const QByteArray chunk(1 << 20, 'a');
        for (int i = 0; i < 100; ++i)
            QCOMPARE(out.write(chunk), qint64(chunk.size()));
        // notes is not a phase field, so its text is passed over. 1e999 and -inf are not finite
        // doubles, and 99999999999 is beyond int; all three read as 0, while washing_rate_move
        // after them still reads 12.
        out.write("</notes><temperature>1e999</temperature><cool_temperature>-inf"
                  "</cool_temperature><time>99999999999</time><washing_rate_move>12"
                  "</washing_rate_move></phase>");
    }
    QElapsedTimer timer;
    timer.start();
    bool complete = false;
    PhasePtr phase;
    QCOMPARE(captureStdout([&] { phase.reset(m_files.readPhase(file, &complete)); }), noLines);
    QVERIFY2(timer.elapsed() < 30000, "reading took too long");
    // Oversized text and unusable numbers still count as a complete read.
    QVERIFY(complete);
    QCOMPARE(phase->comments(), QStringLiteral("big"));
    QCOMPARE(phase->temperature(), 0.0);
    QCOMPARE(phase->coolTemperature(), 0.0);
    QCOMPARE(phase->time(), 0);
    QCOMPARE(phase->washingRateMove(), 12);
}

void TestProgramFile::libraryFolderRules() {
    const QString folder = path("Phase_Library");
    // mkpath creates a folder named d.phs, which the library must skip.
    QVERIFY(QDir().mkpath(folder + "/d.phs")); // a folder, not a file
    // Each phase's comments record its file's name, so the loaded phases can be identified
    // afterwards.
    for (const char *name : {"b.phs", "A.phs", "a2.PHS", "c.txt", ".hidden.phs", "Rinse_40@.phs"}) {
        Phase phase;
        phase.setPath(folder + '/' + name);
        phase.setComments(QString::fromLatin1(name));
        QVERIFY(m_files.writePhase(&phase));
    }
    // link.phs points at b.phs and is read as a second copy with its own path.
    QVERIFY(QFile::link(folder + "/b.phs", folder + "/link.phs")); // a link to a file counts
    // A pipe would block a reader forever: it is no plain file.
    QCOMPARE(mkfifo(QFile::encodeName(folder + "/pipe.phs").constData(), 0600), 0);

    PhaseLibrary library;
    library.setDirectory(folder + '/'); // a trailing separator is tolerated
    // Loading the folder prints nothing, even with the folder, the link and the pipe among the
    // files.
    QCOMPARE(captureStdout([&] { library.reload(&m_files); }), noLines);

    QStringList comments;
    QStringList paths;
    for (const Phase *phase : library.phases()) {
        comments.append(phase->comments());
        paths.append(phase->path());
    }
    // c.txt, .hidden.phs, d.phs and pipe.phs are left out, and a2.PHS counts despite the capitals.
    // "Rinse" after "link", and "A.phs" before "a2.PHS", show a sort by name that ignores case.
    QCOMPARE(comments, (QStringList {"A.phs", "a2.PHS", "b.phs", "b.phs", "Rinse_40@.phs"}));
    QCOMPARE(paths.first(), folder + "/A.phs");
    QCOMPARE(library.phases()[3]->path(), folder + "/link.phs");
    // The names come from the file names, as for single phase files: Rinse_40@ becomes "Rinse
    // 40°".
    QCOMPARE(library.phases().last()->phaseName(), QStringLiteral("Rinse 40") + QChar(0x00B0));

    // Reloading replaces the phases; the link now leads nowhere and is left out too.
    QVERIFY(QFile::remove(folder + "/b.phs"));
    // Even with a null FileManager, the reload finds the three remaining files: A.phs, a2.PHS and
    // Rinse_40@.phs.
    library.reload(nullptr);
    QCOMPARE(library.phases().size(), 3);
}

void TestProgramFile::libraryKeepsBrokenFiles() {
    const QString folder = path("lib");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeBytes(folder + "/1_good.phs", "<phase comments=\"good\"><time>4</time></phase>"));
    // Cut off in the middle of a tag, so this file cannot be parsed.
    QVERIFY(writeBytes(folder + "/2_cut.phs", "<phase comments=\"cut\"><time>4</ti"));
    QVERIFY(writeBytes(folder + "/3_good.phs", "<phase><time>6</time></phase>"));
    // Files whose phase elements read well, but that hold a program or more than one phase.
    QVERIFY(
        writeBytes(folder + "/4_program.phs", "<program><phase><time>5</time></phase></program>"));
    QVERIFY(writeBytes(folder + "/5_two.phs",
                       "<library><phase><time>7</time></phase><phase/></library>"));

    PhaseLibrary library;
    library.setDirectory(folder);
    // Only the cut file prints the parse line; the program file and the two-phase file are refused
    // without printing.
    QCOMPARE(captureStdout([&] { library.reload(&m_files); }), notParsed);
    // Every .phs file gets an entry in name order, with a default phase standing in for each
    // unread file, so positions match the files.
    QCOMPARE(library.phases().size(), 5);
    QCOMPARE(library.phases()[0]->time(), 4);
    QVERIFY(isDefaultPhase(library.phases()[1]));
    QCOMPARE(library.phases()[2]->time(), 6);
    QVERIFY(isDefaultPhase(library.phases()[3]));
    QVERIFY(isDefaultPhase(library.phases()[4]));
    // unreadFiles lists the file that could not be parsed and the two with the wrong shape, in
    // name order.
    QCOMPARE(
        library.unreadFiles(),
        (QStringList {folder + "/2_cut.phs", folder + "/4_program.phs", folder + "/5_two.phs"}));

    // Reloading from a folder that does not exist clears the unread list.
    library.setDirectory(path("nowhere"));
    library.reload(&m_files);
    QVERIFY(library.unreadFiles().isEmpty());
}

void TestProgramFile::libraryMissingFolder() {
    PhaseLibrary library;
    library.setDirectory(path("nowhere"));
    // A folder that does not exist is not reported: nothing is printed and no phases are loaded.
    QCOMPARE(captureStdout([&] { library.reload(&m_files); }), noLines);
    QVERIFY(library.phases().isEmpty());

    PhaseLibrary unset; // no folder set: nothing read, not even the working directory
    unset.reload(&m_files);
    QVERIFY(unset.phases().isEmpty());
}

// Builds a main without a GUI application for this test class.
QTEST_GUILESS_MAIN(TestProgramFile)
#include "tst_programfile.moc"
