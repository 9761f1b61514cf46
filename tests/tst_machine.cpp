/*
 * Tests FileManager's reading and writing of machine configurations and price plans, together with
 * MachineConfig's visibility packing and the TableRanges limits, under Qt Test. Each test gets a
 * fresh temporary folder from init(), builds input files there or reads fixtures through
 * testData(), then compares parsed fields, written bytes and what was printed to standard output.
 * The two name-keyed maps let table-driven tests reach each enumerated configuration field by its
 * XML element name. The readers return an object that the caller owns, even when opening or
 * parsing fails, so each test holds it in a std::unique_ptr and dereferences it without a null
 * check.
 */
#include "filemanager.h"
#include "machineconfig.h"
#include "priceplan.h"
#include "recordtestutil.h"
#include "tableranges.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// XML declaration, ending in CRLF, that a written plan file starts with, as planWrittenBytes
// checks for an empty plan.
const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// The configuration's enumerated values, by element name.
const QMap<QString, std::function<int(const MachineConfig &)>> &enumGetters() {
    // Built once, on the first call; std::function wraps each pointer to a const member getter so
    // it can be called as getter(config). Every element a configReadLiterals row names must be a
    // key here, since value() on a missing key yields an empty std::function and calling that
    // throws std::bad_function_call.
    static const QMap<QString, std::function<int(const MachineConfig &)>> getters = {
        {"mode", &MachineConfig::mode},
        {"pay_mode", &MachineConfig::payMode},
        {"warming_type", &MachineConfig::warmingType},
        {"washing_machine_model", &MachineConfig::washingMachineModel},
        {"date_format", &MachineConfig::dateFormat},
        {"hour_format", &MachineConfig::hourFormat},
        {"length_unit", &MachineConfig::lengthUnit},
        {"temp_unit", &MachineConfig::tempUnit},
        {"weight_unit", &MachineConfig::weightUnit},
        {"water_save", &MachineConfig::waterSave},
        {"auxiliary_water_recovery_system", &MachineConfig::auxiliaryWaterRecoverySystem},
        {"trademark", &MachineConfig::trademark},
        {"language", &MachineConfig::language},
        {"currency", &MachineConfig::currency},
    };
    return getters;
}

// Same names as the getter map except language and currency, which have no setter entry, so
// configWrittenLiterals rows may only name elements listed here.
const QMap<QString, std::function<void(MachineConfig &, int)>> &enumSetters() {
    static const QMap<QString, std::function<void(MachineConfig &, int)>> setters = {
        {"mode", &MachineConfig::setMode},
        {"pay_mode", &MachineConfig::setPayMode},
        {"warming_type", &MachineConfig::setWarmingType},
        {"washing_machine_model", &MachineConfig::setWashingMachineModel},
        {"date_format", &MachineConfig::setDateFormat},
        {"hour_format", &MachineConfig::setHourFormat},
        {"length_unit", &MachineConfig::setLengthUnit},
        {"temp_unit", &MachineConfig::setTempUnit},
        {"weight_unit", &MachineConfig::setWeightUnit},
        {"water_save", &MachineConfig::setWaterSave},
        {"auxiliary_water_recovery_system", &MachineConfig::setAuxiliaryWaterRecoverySystem},
        {"trademark", &MachineConfig::setTrademark},
    };
    return setters;
}

} // namespace

// Each _data slot feeds its rows, one at a time, to the slot of the same name without the suffix.
class TestMachine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and before each data row of a table-driven
    // one, so no file from one case is seen by the next.
    void init();

    void configNewObjectWritesDefaults();
    void configReadsEveryElement();
    void configRoundTripBytes();
    void configReadLiterals_data();
    void configReadLiterals();
    void configWrittenLiterals_data();
    void configWrittenLiterals();
    void configFlatScan();
    void configMissingElementsKeepDefaults();
    void configCutOffAndMalformed();
    void configMissingFileAndFolder();
    void visibility_data();
    void visibility();
    void tableRanges();

    void planNewObject();
    void planWrittenBytes();
    void planReadsFixture();
    void planPrice_data();
    void planPrice();
    void planValues_data();
    void planValues();
    void planNestedScan();
    void planCutOff();
    void planMissingFileAndFolder();

private:
    // Only joins the name onto the current temporary folder; no file is created, which the
    // missing-file tests rely on.
    QString tempPath(const QString &name) const { return m_dir->filePath(name); }
    // Writes the bytes under that name and returns the path; a name reused across rows is
    // overwritten.
    QString tempFile(const QString &name, const QByteArray &bytes);

    FileManager m_files;
    // Replaced in init(); resetting destroys the previous QTemporaryDir, which removes that folder
    // and its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMachine::init() {
    m_dir.reset(new QTemporaryDir);
    // A folder that could not be made fails the case before its test body runs.
    QVERIFY(m_dir->isValid());
}

QString TestMachine::tempFile(const QString &name, const QByteArray &bytes) {
    const QString path = tempPath(name);
    writeBytes(path, bytes);
    return path;
}

void TestMachine::configNewObjectWritesDefaults() {
    MachineConfig config;
    // Each of these must be an empty QString that is not null.
    for (const QString &text : {config.comments(), config.displayText(), config.configPwd(),
                                config.serialNumber(), config.path(), config.startDate()})
        QVERIFY(text.isEmpty() && !text.isNull());
    QCOMPARE(config.mode(), 0);
    QCOMPARE(config.warmingType(), 0);
    QCOMPARE(config.trademark(), 0);
    QCOMPARE(config.standbyVisible(), 0);
    QVERIFY(!config.exeIdVisible());
    // With every mask at zero, packing leaves them zero.
    config.packVisibility();
    QCOMPARE(config.standbyVisible() | config.mainVisible() | config.exeVisible(), 0);

    config.setPath(tempPath("new.cfg"));
    // captureStdout returns everything printed while the lambda runs; a failing QVERIFY inside
    // returns from the lambda only, but the failure is still recorded.
    const QByteArray printed = captureStdout([&] { QVERIFY(m_files.writeConfig(&config)); });
    QCOMPARE(printed, QByteArray());
    // The default object must serialise byte for byte as the default.cfg fixture, line endings
    // included.
    QCOMPARE(fileBytes(config.path()), fileBytes(testData("machine/default.cfg")));
}

void TestMachine::configReadsEveryElement() {
    const QString path = testData("machine/full.cfg");
    bool complete = false;
    std::unique_ptr<MachineConfig> config;
    // readConfig returns an object the caller owns; the unique_ptr deletes it at scope exit.
    const QByteArray printed
        = captureStdout([&] { config.reset(m_files.readConfig(path, &complete)); });
    QCOMPARE(printed, QByteArray());
    // complete reports a parse that reached the end without error; it starts false so only the
    // reader can make this check pass.
    QVERIFY(complete);
    // The object keeps the path it was read from.
    QCOMPARE(config->path(), path);
    QCOMPARE(config->comments(), QStringLiteral("machine \"A\""));
    QCOMPARE(config->mode(), 2);
    QCOMPARE(config->ignoreWarmingError(), true);
    QCOMPARE(config->ignoreMaxLevelError(), false);
    QCOMPARE(config->speedDistribution(), 81);
    QCOMPARE(config->speedLowSpin(), 400);
    QCOMPARE(config->speedPreDistribution(), 60);
    QCOMPARE(config->spinSpeedMaximum(), 1000);
    QCOMPARE(config->spinSpeedMedium(), 800);
    QCOMPARE(config->spinSpeedMinimum(), 500);
    QCOMPARE(config->spinSpeedNormal(), 700);
    QCOMPARE(config->washingSpeedHigh(), 50);
    QCOMPARE(config->washingSpeedLow(), 30);
    QCOMPARE(config->washingSpeedMinimum(), 20);
    QCOMPARE(config->washingSpeedNormal(), 40);
    QCOMPARE(config->levelMinimum(), 11);
    QCOMPARE(config->levelLow(), 12);
    QCOMPARE(config->levelMedium(), 13);
    QCOMPARE(config->levelHigh(), 14);
    QCOMPARE(config->levelMaximum(), 15);
    QCOMPARE(config->levelSecurityMinimum(), 5);
    QCOMPARE(config->levelSecurityMaximum(), 25);
    QCOMPARE(config->levelBasculation(), 9);
    QCOMPARE(config->exhibitionMode(), true);
    QCOMPARE(config->payMode(), 2);
    QCOMPARE(config->warmingType(), 3);
    QCOMPARE(config->washingMachineModel(), 28);
    QCOMPARE(config->id(), -17);
    QCOMPARE(config->displayText(), QStringLiteral("Welcome <&> \u00a1hola!"));
    QCOMPARE(config->dateFormat(), 2);
    QCOMPARE(config->hourFormat(), 12);
    QCOMPARE(config->language(), 33);
    QCOMPARE(config->lengthUnit(), 1);
    QCOMPARE(config->tempUnit(), 1);
    QCOMPARE(config->weightUnit(), 1);
    QCOMPARE(config->fillErrorTime(), 600);
    QCOMPARE(config->drainErrorTime(), 300);
    QCOMPARE(config->nominalWeight(), 25);
    QCOMPARE(config->waterSave(), 3);
    QCOMPARE(config->auxiliaryDosageSystem(), true);
    QCOMPARE(config->auxiliaryTiltingSystem(), true);
    QCOMPARE(config->auxiliaryWaterRecoverySystem(), 4);
    QCOMPARE(config->auxiliaryWeightSystem(), true);
    QCOMPARE(config->thermalShutdown(), true);
    QCOMPARE(config->drainValveNormallyOpen(), true);
    QCOMPARE(config->currency(), 77);
    QCOMPARE(config->standbyVisible(), 15);
    QCOMPARE(config->mainVisible(), 31);
    QCOMPARE(config->exeVisible(), 127);
    QCOMPARE(config->configPwd(), QStringLiteral("s3cr&t"));
    QCOMPARE(config->configPwdEnable(), true);
    QCOMPARE(config->programExecution(), true);
    QCOMPARE(config->buzzerActive(), true);
    QCOMPARE(config->autoOff(), true);
    QCOMPARE(config->energySave(), true);
    QCOMPARE(config->trademark(), 14);
    QCOMPARE(config->continuousMode(), true);
    QCOMPARE(config->serialNumber(), QStringLiteral("SN-99"));
    QCOMPARE(config->startDateFlag(), true);
    QCOMPARE(config->startDate(), QStringLiteral("2020/01/01"));
    QCOMPARE(config->auxiliaryBrakeSystem(), true);
    QCOMPARE(config->steamReductionPercentage(), 35);
    // Reading fills the masks only; the flags wait for the caller's unpack.
    QVERIFY(!config->exeIdVisible());
}

// Open, unpack, pack and save without edits: the same bytes, the password included.
void TestMachine::configRoundTripBytes() {
    const QString source = testData("machine/full.cfg");
    // The completion flag is optional; this call leaves it out.
    std::unique_ptr<MachineConfig> config(m_files.readConfig(source));
    // Unpacking then packing must give back the masks read, which holds for this fixture's 15, 31
    // and 127, as the "all listed bits" visibility row shows.
    config->unpackVisibility();
    config->packVisibility();
    config->setPath(tempPath("copy.cfg"));
    const QByteArray printed = captureStdout([&] { QVERIFY(m_files.writeConfig(config.get())); });
    QCOMPARE(printed, QByteArray());
    // Holds only while full.cfg is in exactly the writer's format: indentation, CRLF endings and
    // escaping.
    QCOMPARE(fileBytes(config->path()), fileBytes(source));
}

void TestMachine::configReadLiterals_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // Each row is named after the element and the quoted text, such as mode "OPL"; no two rows
    // share a name.
    const auto row = [](const char *element, const char *text, int value) {
        QTest::addRow("%s \"%s\"", element, text) << element << text << value;
    };
    // Names match only in full and case-sensitively; the rows below show what each element reads
    // when they don't.
    row("mode", "FACTORY", 0);
    row("mode", "OPL", 1);
    row("mode", "SELF_SERVICE", 2);
    // A text holding two names reads as 1, not as the 2 of its first word.
    row("mode", "SELF_SERVICE OPL", 1);
    row("mode", "SANITARY", 0);
    // Empty or unknown text falls back per element: mode 0, pay_mode 0, warming_type 1,
    // washing_machine_model 0, date_format 3, length_unit 2, water_save 2,
    // auxiliary_water_recovery_system 0, trademark 1.
    row("mode", "", 0);
    row("pay_mode", "NO_PAYMENT", 0);
    row("pay_mode", "COIN", 1);
    row("pay_mode", "CARD", 2);
    row("pay_mode", "CENTRAL", 3);
    row("pay_mode", "coin", 0);
    row("warming_type", "ELECTRIC", 1);
    row("warming_type", "VAPOR", 2);
    row("warming_type", "HOT_WATER", 3);
    row("warming_type", "STEAM", 1);
    row("warming_type", "", 1);
    row("washing_machine_model", "QV-8", 1);
    row("washing_machine_model", "QV-120", 10);
    row("washing_machine_model", "QJ-8", 11);
    row("washing_machine_model", "QK-60", 23);
    row("washing_machine_model", "KHYT-16", 24);
    row("washing_machine_model", "KHYT-66", 28);
    // A trailing blank makes the model unknown, so it reads 0.
    row("washing_machine_model", "KHYT-66 ", 0);
    row("washing_machine_model", "qv-8", 0);
    row("washing_machine_model", "MODEL_ERROR", 0);
    row("date_format", "DMY", 1);
    row("date_format", "YMD", 2);
    row("date_format", "MDY", 3);
    row("date_format", "", 3);
    row("hour_format", "12", 12);
    row("hour_format", "13", 13);
    // hour_format takes the number as written, 13 included; text that is not a whole number reads
    // 0.
    row("hour_format", "24h", 0);
    row("length_unit", "MM", 1);
    row("length_unit", "IN", 2);
    // Lowercase mm is not MM, so it falls back to 2, the same as IN.
    row("length_unit", "mm", 2);
    row("temp_unit", "C", 1);
    // Both the single letter and the full word are accepted for each temperature unit.
    row("temp_unit", "Celsius", 1);
    row("temp_unit", "Fahrenheit", 2);
    row("temp_unit", "F", 2);
    row("weight_unit", "KG", 1);
    row("weight_unit", "LB", 2);
    row("water_save", "WATER_SAVE_MINIMUM", 1);
    row("water_save", "WATER_SAVE_MEDIUM", 2);
    row("water_save", "WATER_SAVE_MAXIMUM", 3);
    row("water_save", "NONE", 2);
    row("auxiliary_water_recovery_system", "NO_RECOVERY_SYSTEM", 0);
    row("auxiliary_water_recovery_system", "D1_RECOVERY_SYSTEM", 1);
    row("auxiliary_water_recovery_system", "T1_RECOVERY_SYSTEM", 2);
    row("auxiliary_water_recovery_system", "T2_RECOVERY_SYSTEM", 3);
    row("auxiliary_water_recovery_system", "T3_RECOVERY_SYSTEM", 4);
    row("auxiliary_water_recovery_system", "T4_RECOVERY_SYSTEM", 0);
    row("trademark", "VESKAR", 1);
    row("trademark", "TORVEL", 2);
    row("trademark", "ZEPH3", 9);
    row("trademark", "VESKAR_AMERICA", 10);
    row("trademark", "ZEPHW1_AMERICA", 14);
    row("trademark", "torvel", 1);
    row("trademark", "", 1);
    // Numeric elements ignore surrounding blanks and accept a minus sign; a number followed by
    // other text reads 0.
    row("language", " 33 ", 33);
    row("language", "40", 40);
    row("currency", "200", 200);
    row("currency", "-1", -1);
    row("currency", "7 euros", 0);
}

void TestMachine::configReadLiterals() {
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(int, value);
    // %1 fills both tag names and %2 the text; the text goes in unescaped, so no row may contain &
    // or <.
    const QString path = tempFile(
        "literal.cfg",
        QStringLiteral("<config_washer><%1>%2</%1></config_washer>").arg(element, text).toUtf8());
    std::unique_ptr<MachineConfig> config(m_files.readConfig(path));
    // Reads the field back through the getter mapped to this row's element.
    QCOMPARE(enumGetters().value(element)(*config), value);
}

void TestMachine::configWrittenLiterals_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    const auto row = [](const char *element, int value, const char *text) {
        QTest::addRow("%s %d", element, value) << element << value << text;
    };
    row("mode", 0, "FACTORY");
    row("mode", 1, "OPL");
    row("mode", 2, "SELF_SERVICE");
    // Out-of-range values fall back per element when written: mode 3 writes OPL, so reading that
    // file back would give 1, not 3.
    row("mode", 3, "OPL");
    row("pay_mode", 1, "COIN");
    row("pay_mode", 3, "CENTRAL");
    // pay_mode 4 writes NO_PAYMENT, the name that reads as 0.
    row("pay_mode", 4, "NO_PAYMENT");
    row("warming_type", 2, "VAPOR");
    row("warming_type", 3, "HOT_WATER");
    row("warming_type", 0, "ELECTRIC");
    row("washing_machine_model", 1, "QV-8");
    row("washing_machine_model", 17, "QK-8");
    row("washing_machine_model", 28, "KHYT-66");
    // Model 0, values past the table such as 40, and negatives all write MODEL_ERROR.
    row("washing_machine_model", 0, "MODEL_ERROR");
    row("washing_machine_model", 40, "MODEL_ERROR");
    row("washing_machine_model", -1, "MODEL_ERROR");
    row("date_format", 1, "DMY");
    row("date_format", 2, "YMD");
    row("date_format", 0, "MDY");
    row("hour_format", 12, "12");
    // Only 12 writes as 12; any other hour format writes 24, though reading keeps 13 as 13.
    row("hour_format", 13, "24");
    row("hour_format", 0, "24");
    row("length_unit", 1, "MM");
    row("length_unit", 0, "IN");
    row("temp_unit", 1, "C");
    row("temp_unit", 2, "F");
    row("weight_unit", 1, "KG");
    row("weight_unit", 3, "LB");
    row("water_save", 1, "WATER_SAVE_MINIMUM");
    row("water_save", 2, "WATER_SAVE_MEDIUM");
    row("water_save", 3, "WATER_SAVE_MAXIMUM");
    // 0 writes the medium level, which matches the reading fallback of 2.
    row("water_save", 0, "WATER_SAVE_MEDIUM");
    row("auxiliary_water_recovery_system", 1, "D1_RECOVERY_SYSTEM");
    row("auxiliary_water_recovery_system", 4, "T3_RECOVERY_SYSTEM");
    row("auxiliary_water_recovery_system", 5, "NO_RECOVERY_SYSTEM");
    row("trademark", 2, "TORVEL");
    row("trademark", 14, "ZEPHW1_AMERICA");
    // Trademark 0 or 15 writes the name that reads as 1.
    row("trademark", 0, "VESKAR");
    row("trademark", 15, "VESKAR");
}

void TestMachine::configWrittenLiterals() {
    QFETCH(QString, element);
    QFETCH(int, value);
    QFETCH(QString, text);
    MachineConfig config;
    // Starts from a default object and changes only this one field, so the rest of the file holds
    // defaults.
    enumSetters().value(element)(config, value);
    config.setPath(tempPath("written.cfg"));
    QVERIFY(m_files.writeConfig(&config));
    // Each element stands on its own line with four spaces of indent and a CRLF ending.
    const QByteArray line = QStringLiteral("    <%1>%2</%1>\r\n").arg(element, text).toUtf8();
    QVERIFY2(fileBytes(config.path()).contains(line), line.constData());
}

void TestMachine::configFlatScan() {
    // Elements count wherever they stand, also outside the root; a repeated one overwrites;
    // an empty one reads as the element's reading default.
    const QString path = tempFile("flat.cfg",
                                  "<outer><language>3</language>"
                                  "<config_washer comments=\"c\"><group><language>5</language>"
                                  "</group><language>7</language><warming_type/>"
                                  "<display_text>a<b/>b</display_text></config_washer>"
                                  "<id>4</id><config_washer/></outer>");
    std::unique_ptr<MachineConfig> config(m_files.readConfig(path));
    // Three language elements appear, outside the root, inside a group and directly in the root;
    // the last one read, 7, wins.
    QCOMPARE(config->language(), 7);
    // The empty warming_type takes the reading fallback 1, not the default 0.
    QCOMPARE(config->warmingType(), 1);
    // id after the root's end tag still counts.
    QCOMPARE(config->id(), 4);
    // The later empty config_washer carries no comments attribute and leaves c in place.
    QCOMPARE(config->comments(), QStringLiteral("c"));
    // Only text before the first child element is kept; the b after it is dropped.
    QCOMPARE(config->displayText(), QStringLiteral("a"));

    // Written without blanks: the first element after the root is not lost.
    const QString compact = tempFile("compact.cfg",
                                     "<?xml version=\"1.0\"?><config_washer comments=\"x\">"
                                     "<mode>SELF_SERVICE</mode><currency>9</currency>"
                                     "</config_washer>");
    bool complete = false;
    // Resetting the pointer deletes the first object.
    config.reset(m_files.readConfig(compact, &complete));
    QVERIFY(complete);
    QCOMPARE(config->mode(), 2);
    QCOMPARE(config->currency(), 9);
}

void TestMachine::configMissingElementsKeepDefaults() {
    const QString path
        = tempFile("few.cfg", "<config_washer><temp_unit>C</temp_unit></config_washer>");
    std::unique_ptr<MachineConfig> config(m_files.readConfig(path));
    // Only temp_unit changes; absent elements keep the constructor defaults, which differ from the
    // empty-text fallbacks, e.g. warming_type 0 here against 1 for an empty element.
    QCOMPARE(config->tempUnit(), 1);
    QCOMPARE(config->warmingType(), 0);
    QCOMPARE(config->hourFormat(), 0);
    QCOMPARE(config->trademark(), 0);
    QVERIFY(config->comments().isEmpty());
}

void TestMachine::configCutOffAndMalformed() {
    const QByteArray full = fileBytes(testData("machine/full.cfg"));
    // Cuts the fixture just before display_text, so the file ends inside the root.
    const QString path = tempFile("cut.cfg", full.left(full.indexOf("<display_text>")));
    // Starts true so the reader must clear it.
    bool complete = true;
    std::unique_ptr<MachineConfig> config;
    QByteArray printed = captureStdout([&] { config.reset(m_files.readConfig(path, &complete)); });
    QCOMPARE(printed, QByteArray("Error parsing Config file\n"));
    QVERIFY(!complete);
    QCOMPARE(config->path(), path);
    // Values read before the cut survive.
    QCOMPARE(config->id(), -17);
    QCOMPARE(config->washingMachineModel(), 28);
    // display_text and language both lie in the cut part, so they keep their defaults.
    QVERIFY(config->displayText().isEmpty());
    QCOMPARE(config->language(), 0);
    // The password never reaches standard output, whatever happens to the file.
    QVERIFY(!printed.contains("s3cr"));

    // An unescaped & makes the XML malformed; exactly the one message is printed, without the
    // password text inside.
    const QString broken = tempFile("broken.cfg",
                                    "<config_washer><config_pwd>s3cr&t</config_pwd>"
                                    "<id>1</id></config_washer>");
    printed = captureStdout([&] { config.reset(m_files.readConfig(broken)); });
    QCOMPARE(printed, QByteArray("Error parsing Config file\n"));
}

void TestMachine::configMissingFileAndFolder() {
    std::unique_ptr<MachineConfig> config;
    QByteArray printed
        = captureStdout([&] { config.reset(m_files.readConfig(tempPath("missing.cfg"))); });
    // Opening fails and then parsing fails, each printing its own line, and an object still comes
    // back.
    QCOMPARE(printed, QByteArray("Error opening Config file\nError parsing Config file\n"));
    // The path stays empty when the file could not be opened, and the fields keep their defaults.
    QVERIFY(config->path().isEmpty());
    QCOMPARE(config->mode(), 0);

    // A password is set so the exact-output check below also shows it is not printed on a failed
    // write.
    config->setConfigPwd(QStringLiteral("hidden-pwd"));
    config->setPath(tempPath("no-folder/x.cfg"));
    // writeConfig returns false when the target folder does not exist.
    printed = captureStdout([&] { QVERIFY(!m_files.writeConfig(config.get())); });
    QCOMPARE(printed, QByteArray("Error opening Config file to write\n"));
    // The writer creates no missing folder.
    QVERIFY(!QFile::exists(tempPath("no-folder")));
}

void TestMachine::visibility_data() {
    QTest::addColumn<int>("standby");
    QTest::addColumn<int>("main");
    QTest::addColumn<int>("exe");
    QTest::addColumn<bool>("clearStop");
    QTest::addColumn<int>("packedStandby");
    QTest::addColumn<int>("packedMain");
    QTest::addColumn<int>("packedExe");

    QTest::newRow("zero") << 0 << 0 << 0 << false << 0 << 0 << 0;
    QTest::newRow("all listed bits") << 15 << 31 << 127 << false << 15 << 31 << 127;
    // Packing keeps bits 0 to 3 of standby (15), 0 to 4 of main (31) and 0 to 6 of exe (127): 255
    // becomes 15, while 64 and 128 lie wholly above their masks and become 0.
    QTest::newRow("bits above dropped") << 255 << 64 << 128 << false << 15 << 0 << 0;
    // 0xFFFFFFE5 is negative as an int; masking with 31 keeps bits 0 and 2 of its low byte 0xE5,
    // giving 5.
    QTest::newRow("high bits of main") << 0 << int(0xFFFFFFE5u) << 0 << false << 0 << 5 << 0;
    // Standby 8 and main 4 come back unchanged after unpack and pack.
    QTest::newRow("bits without an item carried") << 8 << 4 << 0 << false << 8 << 4 << 0;
    // Clearing the exe stop flag takes 4 from 127, giving 123, so that flag is exe bit 2.
    QTest::newRow("stop cleared") << 0 << 0 << 127 << true << 0 << 0 << 123;
}

void TestMachine::visibility() {
    QFETCH(int, standby);
    QFETCH(int, main);
    QFETCH(int, exe);
    QFETCH(bool, clearStop);
    QFETCH(int, packedStandby);
    QFETCH(int, packedMain);
    QFETCH(int, packedExe);
    MachineConfig config;
    config.setStandbyVisible(standby);
    config.setMainVisible(main);
    config.setExeVisible(exe);
    // Unpacking spreads the masks into separate flags and packing rebuilds the masks from those
    // flags, so a flag changed in between shows in the result.
    config.unpackVisibility();
    if (clearStop)
        config.setExeStopVisible(false);
    config.packVisibility();
    QCOMPARE(config.standbyVisible(), packedStandby);
    QCOMPARE(config.mainVisible(), packedMain);
    QCOMPARE(config.exeVisible(), packedExe);
}

void TestMachine::tableRanges() {
    // Stored as read; the range tells a lookup what it may use.
    MachineConfig config;
    // Setters store any value, 40 and 0 included, without clamping.
    config.setWashingMachineModel(40);
    config.setTrademark(0);
    QCOMPARE(config.washingMachineModel(), 40);
    QCOMPARE(config.trademark(), 0);
    // Each range holds the usable table indices: language 33 is in and 34 out, currency 77 is in
    // while 78 and -1 are out.
    QVERIFY(TableRanges::ConfigLanguage.contains(33));
    QVERIFY(!TableRanges::ConfigLanguage.contains(34));
    QVERIFY(TableRanges::Currency.contains(77) && !TableRanges::Currency.contains(78));
    QVERIFY(!TableRanges::Currency.contains(-1));
    // Weekday 7 is in and 0 out; plan programs and app languages reach 6 but not 7.
    QVERIFY(TableRanges::WeekDay.contains(7) && !TableRanges::WeekDay.contains(0));
    QVERIFY(TableRanges::PlanProgram.contains(6) && !TableRanges::PlanProgram.contains(7));
    QVERIFY(TableRanges::AppLanguage.contains(6) && !TableRanges::AppLanguage.contains(7));
}

void TestMachine::planNewObject() {
    // A default plan has id 0, null dates and times, empty lists and a relative price of 0.
    const PricePlan plan;
    QCOMPARE(plan.id(), 0);
    QVERIFY(plan.iniDate().isNull() && plan.endDate().isNull());
    QVERIFY(plan.iniTime().isNull() && plan.endTime().isNull());
    QVERIFY(plan.daysOfWeek().isEmpty() && plan.programs().isEmpty());
    QCOMPARE(plan.absolutePrice(), false);
    QCOMPARE(plan.price(), 0.0);
    // comments and path are empty strings, not null ones.
    QVERIFY(plan.comments().isEmpty() && !plan.comments().isNull());
    QVERIFY(plan.path().isEmpty() && !plan.path().isNull());

    PricePlan copy;
    // daysOfWeek returns a QList by value; appending to it detaches the copy and leaves the plan's
    // own list unchanged.
    QList<int> days = copy.daysOfWeek();
    days << 3;
    QVERIFY(copy.daysOfWeek().isEmpty());
}

void TestMachine::planWrittenBytes() {
    PricePlan plan;
    plan.setId(4);
    plan.setComments(QStringLiteral("weekend & evenings"));
    plan.setIniDate(QDate(2021, 6, 1));
    plan.setEndDate(QDate(2021, 9, 30));
    // addDay appends, so days keep the order they were added in.
    plan.addDay(1);
    plan.addDay(3);
    plan.addDay(7);
    plan.setPrograms({2, 5});
    plan.setPrice(2.5);
    // Seconds are set here, but planReadsFixture reads this same file back as 8:05, so the written
    // time keeps hours and minutes only.
    plan.setIniTime(QTime(8, 5, 59));
    plan.setEndTime(QTime(23, 59));
    plan.setAbsolutePrice(true);
    plan.setPath(tempPath("plan.plan"));
    const QByteArray printed = captureStdout([&] { QVERIFY(m_files.writePricePlan(&plan)); });
    QCOMPARE(printed, QByteArray());
    // Must match weekend.plan byte for byte; planReadsFixture reads that same fixture.
    QCOMPARE(fileBytes(plan.path()), fileBytes(testData("machine/weekend.plan")));

    // Null values, empty lists.
    PricePlan empty;
    empty.setPath(tempPath("empty.plan"));
    QVERIFY(m_files.writePricePlan(&empty));
    // Null dates and times write as empty elements, empty lists as self-closing tags, the price as
    // 0 and a relative price as FALSE.
    QCOMPARE(fileBytes(empty.path()),
             Declaration
                 + "<Plan id=\"0\" comments=\"\">\r\n"
                   "    <IniDate></IniDate>\r\n"
                   "    <EndDate></EndDate>\r\n"
                   "    <DaysOfWeek/>\r\n"
                   "    <Programs/>\r\n"
                   "    <Price>0</Price>\r\n"
                   "    <IniTime></IniTime>\r\n"
                   "    <EndTime></EndTime>\r\n"
                   "    <AbsolutePrice>FALSE</AbsolutePrice>\r\n"
                   "</Plan>\r\n");
    // Empty date, time and list elements read back as null values and an empty list.
    std::unique_ptr<PricePlan> again(m_files.readPricePlan(empty.path()));
    QVERIFY(again->iniDate().isNull() && again->iniTime().isNull());
    QVERIFY(again->daysOfWeek().isEmpty());
}

void TestMachine::planReadsFixture() {
    const QString path = testData("machine/weekend.plan");
    bool complete = false;
    std::unique_ptr<PricePlan> plan;
    const QByteArray printed
        = captureStdout([&] { plan.reset(m_files.readPricePlan(path, &complete)); });
    QCOMPARE(printed, QByteArray());
    QVERIFY(complete);
    QCOMPARE(plan->path(), path);
    QCOMPARE(plan->id(), 4);
    QCOMPARE(plan->comments(), QStringLiteral("weekend & evenings"));
    QCOMPARE(plan->iniDate(), QDate(2021, 6, 1));
    QCOMPARE(plan->endDate(), QDate(2021, 9, 30));
    QCOMPARE(plan->daysOfWeek(), QList<int>({1, 3, 7}));
    QCOMPARE(plan->programs(), QList<int>({2, 5}));
    QCOMPARE(plan->price(), 2.5);
    // The fixture's time has no seconds, so it compares equal to hours and minutes only.
    QCOMPARE(plan->iniTime(), QTime(8, 5));
    QCOMPARE(plan->endTime(), QTime(23, 59));
    QCOMPARE(plan->absolutePrice(), true);
}

void TestMachine::planPrice_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("written");
    QTest::addColumn<double>("readBack");

    QTest::newRow("half") << 2.5 << "2.5" << 2.5;
    QTest::newRow("whole") << 3.0 << "3" << 3.0;
    QTest::newRow("tenth") << 0.1 << "0.1" << 0.1;
    // The price is written with six significant digits, as with %g: 1234567 becomes 1.23457e+06
    // and reads back as 1234570.
    QTest::newRow("large") << 1234567.0 << "1.23457e+06" << 1234570.0;
    QTest::newRow("small") << 0.00001 << "1e-05" << 0.00001;
    QTest::newRow("negative") << -0.5 << "-0.5" << -0.5;
    // 1.2345678 loses its seventh digit the same way and reads back as 1.23457.
    QTest::newRow("seven digits") << 1.2345678 << "1.23457" << 1.23457;
}

void TestMachine::planPrice() {
    QFETCH(double, price);
    QFETCH(QString, written);
    QFETCH(double, readBack);
    PricePlan plan;
    plan.setPrice(price);
    plan.setPath(tempPath("price.plan"));
    QVERIFY(m_files.writePricePlan(&plan));
    // The price line is looked for with its indent and CRLF; on failure the whole file is printed.
    const QByteArray line = "    <Price>" + written.toLatin1() + "</Price>\r\n";
    QVERIFY2(fileBytes(plan.path()).contains(line), fileBytes(plan.path()).constData());
    std::unique_ptr<PricePlan> again(m_files.readPricePlan(plan.path()));
    // readBack equals price except where rounding on write changed it.
    QCOMPARE(again->price(), readBack);
}

void TestMachine::planValues_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QTime>("iniTime");

    // Days are kept in file order, duplicates and numbers outside 1 to 7 included; text that is
    // not a number becomes 0.
    QTest::newRow("duplicates and numbers outside the week")
        << QByteArray("<DaysOfWeek><Day>2</Day><Day>2</Day><Day>9</Day><Day>x</Day>"
                      "</DaysOfWeek>")
        << QList<int>({2, 2, 9, 0}) << false << QTime();
    QTest::newRow("absolute FALSE")
        << QByteArray("<AbsolutePrice>FALSE</AbsolutePrice>") << QList<int>() << false << QTime();
    // Lowercase true is not TRUE, so the price stays relative.
    QTest::newRow("absolute lower case")
        << QByteArray("<AbsolutePrice>true</AbsolutePrice>") << QList<int>() << false << QTime();
    QTest::newRow("absolute empty")
        << QByteArray("<AbsolutePrice/>") << QList<int>() << false << QTime();
    // Any text containing TRUE, case-sensitively, makes the price absolute.
    QTest::newRow("absolute contained")
        << QByteArray("<AbsolutePrice>xTRUE</AbsolutePrice>") << QList<int>() << true << QTime();
    // A time must be hours and minutes only; with seconds it reads as null.
    QTest::newRow("time with seconds")
        << QByteArray("<IniTime>08:30:00</IniTime>") << QList<int>() << false << QTime();
    // Midnight reads as a valid QTime, unlike the null of a default plan.
    QTest::newRow("time") << QByteArray("<IniTime>00:00</IniTime>") << QList<int>() << false
                          << QTime(0, 0);
}

void TestMachine::planValues() {
    QFETCH(QByteArray, body);
    QFETCH(QList<int>, days);
    QFETCH(bool, absolute);
    QFETCH(QTime, iniTime);
    const QString path = tempFile("values.plan", "<Plan>" + body + "</Plan>");
    std::unique_ptr<PricePlan> plan(m_files.readPricePlan(path));
    QCOMPARE(plan->daysOfWeek(), days);
    QCOMPARE(plan->absolutePrice(), absolute);
    QCOMPARE(plan->iniTime(), iniTime);
    // A Plan without an id attribute keeps id 0.
    QCOMPARE(plan->id(), 0);
}

void TestMachine::planNestedScan() {
    // Values count only inside Plan, days only inside DaysOfWeek, programs only inside
    // Programs, at any depth; a second Plan overwrites the values and appends to the lists.
    const QString path = tempFile("nested.plan",
                                  "<root><Price>9</Price><Day>1</Day>"
                                  "<Plan id=\"2\" comments=\"first\"><Day>4</Day>"
                                  "<Program>1</Program><group><Price>1.5</Price></group>"
                                  "<DaysOfWeek><week><Day>5</Day></week><Program>3</Program>"
                                  "</DaysOfWeek><Programs><Program>6</Program><Day>2</Day>"
                                  "</Programs></Plan>"
                                  "<Plan id=\"x\"><DaysOfWeek><Day>6</Day></DaysOfWeek>"
                                  "</Plan></root>");
    bool complete = false;
    std::unique_ptr<PricePlan> plan(m_files.readPricePlan(path, &complete));
    QVERIFY(complete);
    // Price 9 outside Plan is ignored; Price 1.5 inside a group within Plan counts.
    QCOMPARE(plan->price(), 1.5);
    // Day 1 outside Plan, Day 4 directly in Plan and Day 2 inside Programs are ignored; Day 5
    // inside week within DaysOfWeek counts, and the second Plan appends 6.
    QCOMPARE(plan->daysOfWeek(), QList<int>({5, 6}));
    // Program 1 directly in Plan and Program 3 inside DaysOfWeek are ignored.
    QCOMPARE(plan->programs(), QList<int>({6}));
    // The second Plan's id x is not a number and overwrites 2 with 0.
    QCOMPARE(plan->id(), 0);
    // The second Plan has no comments attribute, so first stays.
    QCOMPARE(plan->comments(), QStringLiteral("first"));

    // Written without blanks: the first child of Plan is not lost.
    const QString compact = tempFile("compact.plan",
                                     "<Plan id=\"1\"><IniDate>2020/01/02</IniDate>"
                                     "<DaysOfWeek><Day>1</Day></DaysOfWeek></Plan>");
    plan.reset(m_files.readPricePlan(compact));
    // IniDate is read from year, month and day separated by slashes.
    QCOMPARE(plan->iniDate(), QDate(2020, 1, 2));
    QCOMPARE(plan->daysOfWeek(), QList<int>({1}));

    // The first end tag of a Plan ends the body, also that of a Plan nested inside it.
    const QString inner = tempFile("inner.plan",
                                   "<Plan><Price>2</Price><Plan/><Price>4</Price>"
                                   "<DaysOfWeek><Day>3</Day></DaysOfWeek></Plan>");
    complete = false;
    // The self-closing inner Plan ends the body, so Price 4 and Day 3 after it are ignored, yet
    // the read still counts as complete.
    plan.reset(m_files.readPricePlan(inner, &complete));
    QVERIFY(complete);
    QCOMPARE(plan->price(), 2.0);
    QVERIFY(plan->daysOfWeek().isEmpty());
}

void TestMachine::planCutOff() {
    const QByteArray full = fileBytes(testData("machine/weekend.plan"));
    // Cuts the fixture just before the third day, inside DaysOfWeek.
    const QString path = tempFile("cut.plan", full.left(full.indexOf("<Day>7")));
    bool complete = true;
    std::unique_ptr<PricePlan> plan;
    const QByteArray printed
        = captureStdout([&] { plan.reset(m_files.readPricePlan(path, &complete)); });
    // A cut plan prints the plan reader's own message, not the config reader's.
    QCOMPARE(printed, QByteArray("Error reading Price plan file\n"));
    QVERIFY(!complete);
    QCOMPARE(plan->path(), path);
    // Days and the start date read before the cut stay; Programs comes later in the file and stays
    // empty.
    QCOMPARE(plan->daysOfWeek(), QList<int>({1, 3}));
    QCOMPARE(plan->iniDate(), QDate(2021, 6, 1));
    QVERIFY(plan->programs().isEmpty());
}

void TestMachine::planMissingFileAndFolder() {
    std::unique_ptr<PricePlan> plan;
    QByteArray printed
        = captureStdout([&] { plan.reset(m_files.readPricePlan(tempPath("missing.plan"))); });
    // A missing plan prints an open error and then a read error, and still returns an object whose
    // path is empty.
    QCOMPARE(printed, QByteArray("Error opening Price plan file\nError reading Price plan file\n"));
    QVERIFY(plan->path().isEmpty());

    plan->setPath(tempPath("no-folder/x.plan"));
    printed = captureStdout([&] { QVERIFY(!m_files.writePricePlan(plan.get())); });
    // A failed plan write prints its own message and creates no folder.
    QCOMPARE(printed, QByteArray("Error openining PricePlan to write\n"));
    QVERIFY(!QFile::exists(tempPath("no-folder")));
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMachine)
#include "tst_machine.moc"
