/*
 * Reads and writes the machine configuration file: a config_washer root with a comments attribute,
 * holding one text element per entry of the Elements table. Each entry pairs an element name with
 * a writer and a reader that convert one MachineConfig field through ValueCodec; the decimal,
 * boolean and text templates build most entries from a getter and setter pair, while enum-like
 * fields carry their own word lists. Writing walks the table in order. Reading looks each start
 * element up by name, so the file's element order does not matter to it.
 */
#include "filemanager.h"
#include "machineconfig.h"
#include "valuecodec.h"
#include "xmlfile.h"

using namespace ValueCodec;

namespace {

// One text element of the configuration file: its name and its value in both directions.
struct ConfigElement
{
    // The tag, compared exactly against each start element when reading and written as the element
    // name.
    const char *name;
    // Renders the field as element text; the captureless lambdas of the table convert to this
    // plain function pointer.
    QString (*write)(const MachineConfig &);
    // Parses element text into the field; it is given the text of the element only, never its tag.
    void (*read)(MachineConfig &, const QString &);
};

using IntGetter = int (MachineConfig::*)() const;
using IntSetter = void (MachineConfig::*)(int);
using BoolGetter = bool (MachineConfig::*)() const;
using BoolSetter = void (MachineConfig::*)(bool);
using TextGetter = QString (MachineConfig::*)() const;
using TextSetter = void (MachineConfig::*)(const QString &);

// The getter and setter are template arguments, not parameters, so each instantiation gets its own
// captureless lambdas that decay to ConfigElement's function pointers; lambdas capturing runtime
// values could not.
template<IntGetter get, IntSetter set> ConfigElement decimal(const char *name) {
    return {name, [](const MachineConfig &c) { return writeInt((c.*get)()); },
            [](MachineConfig &c, const QString &text) { (c.*set)(readInt(text)); }};
}

// Booleans go through ValueCodec's writeBool and readBool, so the file's spelling of true and
// false is decided there.
template<BoolGetter get, BoolSetter set> ConfigElement boolean(const char *name) {
    return {name, [](const MachineConfig &c) { return writeBool((c.*get)()); },
            [](MachineConfig &c, const QString &text) { (c.*set)(readBool(text)); }};
}

// Text fields pass through unchanged in both directions, with no trimming or conversion.
template<TextGetter get, TextSetter set> ConfigElement text(const char *name) {
    return {name, [](const MachineConfig &c) { return (c.*get)(); },
            [](MachineConfig &c, const QString &text) { (c.*set)(text); }};
}

using MC = MachineConfig;

// In the order of the file.
const ConfigElement Elements[] = {
    {"mode",
     [](const MC &c) {
         // The third word is written for every value the list does not name: 0 gives FACTORY, 2
         // gives SELF_SERVICE, 1 or any other value gives OPL.
         return writeEnum(c.mode(), {{0, "FACTORY"}, {2, "SELF_SERVICE"}}, "OPL");
     },
     [](MC &c, const QString &t) {
         c.setMode(readEnum(t, {{1, "OPL"}, {2, "SELF_SERVICE"}}));
     }},
    boolean<&MC::ignoreWarmingError, &MC::setIgnoreWarmingError>("ignore_warming_error"),
    boolean<&MC::ignoreMaxLevelError, &MC::setIgnoreMaxLevelError>("ignore_max_level_error"),
    decimal<&MC::speedDistribution, &MC::setSpeedDistribution>("speed_distribution"),
    decimal<&MC::speedLowSpin, &MC::setSpeedLowSpin>("speed_low_spin"),
    decimal<&MC::speedPreDistribution, &MC::setSpeedPreDistribution>("speed_pre_distribution"),
    decimal<&MC::spinSpeedMaximum, &MC::setSpinSpeedMaximum>("spin_speed_maximum"),
    decimal<&MC::spinSpeedMedium, &MC::setSpinSpeedMedium>("spin_speed_medium"),
    decimal<&MC::spinSpeedMinimum, &MC::setSpinSpeedMinimum>("spin_speed_minimum"),
    decimal<&MC::spinSpeedNormal, &MC::setSpinSpeedNormal>("spin_speed_normal"),
    decimal<&MC::washingSpeedHigh, &MC::setWashingSpeedHigh>("washing_speed_high"),
    decimal<&MC::washingSpeedLow, &MC::setWashingSpeedLow>("washing_speed_low"),
    decimal<&MC::washingSpeedMinimum, &MC::setWashingSpeedMinimum>("washing_speed_minimum"),
    decimal<&MC::washingSpeedNormal, &MC::setWashingSpeedNormal>("washing_speed_normal"),
    decimal<&MC::levelMinimum, &MC::setLevelMinimum>("level_minimum"),
    decimal<&MC::levelLow, &MC::setLevelLow>("level_low"),
    decimal<&MC::levelMedium, &MC::setLevelMedium>("level_medium"),
    decimal<&MC::levelHigh, &MC::setLevelHigh>("level_high"),
    decimal<&MC::levelMaximum, &MC::setLevelMaximum>("level_maximum"),
    decimal<&MC::levelSecurityMinimum, &MC::setLevelSecurityMinimum>("level_security_minimum"),
    decimal<&MC::levelSecurityMaximum, &MC::setLevelSecurityMaximum>("level_security_maximum"),
    decimal<&MC::levelBasculation, &MC::setLevelBasculation>("level_basculation"),
    boolean<&MC::exhibitionMode, &MC::setExhibitionMode>("exhibition_mode"),
    {"pay_mode",
     [](const MC &c) {
         // All four pay modes 0 to 3 have their own word; any other value is written as
         // NO_PAYMENT.
         return writeEnum(c.payMode(),
                          {{0, "NO_PAYMENT"}, {1, "COIN"}, {2, "CARD"}, {3, "CENTRAL"}},
                          "NO_PAYMENT");
     },
     [](MC &c, const QString &t) {
         c.setPayMode(readEnum(t, {{0, "NO_PAYMENT"}, {1, "COIN"}, {2, "CARD"}, {3, "CENTRAL"}}));
     }},
    {"warming_type",
     [](const MC &c) {
         // A value outside 1 to 3 is written as ELECTRIC, and the reader below falls back to 1 for
         // an unknown word, so both directions settle on the electric type.
         return writeEnum(c.warmingType(), {{1, "ELECTRIC"}, {2, "VAPOR"}, {3, "HOT_WATER"}},
                          "ELECTRIC");
     },
     [](MC &c, const QString &t) {
         c.setWarmingType(readEnum(t, {{1, "ELECTRIC"}, {2, "VAPOR"}, {3, "HOT_WATER"}}, 1));
     }},
    {"washing_machine_model",
     [](const MC &c) { return MachineModelTable::literal(c.washingMachineModel()); },
     [](MC &c, const QString &t) { c.setWashingMachineModel(MachineModelTable::indexOf(t)); }},
    decimal<&MC::id, &MC::setId>("id"),
    text<&MC::displayText, &MC::setDisplayText>("display_text"),
    {"date_format",
     [](const MC &c) {
         // MDY appears in neither list: it is written for any value but 1 and 2, and read back
         // through the default 3, so 3 round-trips while 0 comes back as 3.
         return writeEnum(c.dateFormat(), {{1, "DMY"}, {2, "YMD"}}, "MDY");
     },
     [](MC &c, const QString &t) {
         c.setDateFormat(readEnum(t, {{1, "DMY"}, {2, "YMD"}}, 3));
     }},
    {"hour_format",
     [](const MC &c) {
         // Only 12 has its own word; the reader parses the text as a number, so 12 writes "12" and
         // reads 12, while 24 or any other value writes "24" and reads 24.
         return writeEnum(c.hourFormat(), {{12, "12"}}, "24");
     },
     [](MC &c, const QString &t) { c.setHourFormat(readInt(t)); }},
    decimal<&MC::language, &MC::setLanguage>("language"),
    {"length_unit",
     [](const MC &c) {
         // Same shape as temp_unit and weight_unit below: 1 writes MM and reads back as 1, any
         // other value writes IN and reads back as the default 2.
         return writeEnum(c.lengthUnit(), {{1, "MM"}}, "IN");
     },
     [](MC &c, const QString &t) {
         c.setLengthUnit(readEnum(t, {{1, "MM"}}, 2));
     }},
    {"temp_unit",
     [](const MC &c) {
         return writeEnum(c.tempUnit(), {{1, "C"}}, "F");
     },
     [](MC &c, const QString &t) {
         c.setTempUnit(readEnum(t, {{1, "C"}}, 2));
     }},
    {"weight_unit",
     [](const MC &c) {
         return writeEnum(c.weightUnit(), {{1, "KG"}}, "LB");
     },
     [](MC &c, const QString &t) {
         c.setWeightUnit(readEnum(t, {{1, "KG"}}, 2));
     }},
    decimal<&MC::fillErrorTime, &MC::setFillErrorTime>("fill_error_time"),
    decimal<&MC::drainErrorTime, &MC::setDrainErrorTime>("drain_error_time"),
    decimal<&MC::nominalWeight, &MC::setNominalWeight>("nominal_weight"),
    {"water_save",
     [](const MC &c) {
         // Unlike the writer, the reader lists WATER_SAVE_MEDIUM and also defaults to 2, so a
         // value of 2 round-trips either way and an unknown value is written as medium.
         return writeEnum(c.waterSave(), {{1, "WATER_SAVE_MINIMUM"}, {3, "WATER_SAVE_MAXIMUM"}},
                          "WATER_SAVE_MEDIUM");
     },
     [](MC &c, const QString &t) {
         c.setWaterSave(readEnum(
             t, {{1, "WATER_SAVE_MINIMUM"}, {2, "WATER_SAVE_MEDIUM"}, {3, "WATER_SAVE_MAXIMUM"}},
             2));
     }},
    boolean<&MC::auxiliaryDosageSystem, &MC::setAuxiliaryDosageSystem>("auxiliary_dosage_system"),
    boolean<&MC::auxiliaryTiltingSystem, &MC::setAuxiliaryTiltingSystem>(
        "auxiliary_tilting_system"),
    {"auxiliary_water_recovery_system",
     [](const MC &c) {
         // All five recovery systems 0 to 4 are named; a value outside that range is written as
         // NO_RECOVERY_SYSTEM.
         return writeEnum(c.auxiliaryWaterRecoverySystem(),
                          {{0, "NO_RECOVERY_SYSTEM"},
                           {1, "D1_RECOVERY_SYSTEM"},
                           {2, "T1_RECOVERY_SYSTEM"},
                           {3, "T2_RECOVERY_SYSTEM"},
                           {4, "T3_RECOVERY_SYSTEM"}},
                          "NO_RECOVERY_SYSTEM");
     },
     [](MC &c, const QString &t) {
         c.setAuxiliaryWaterRecoverySystem(readEnum(t,
                                                    {{0, "NO_RECOVERY_SYSTEM"},
                                                     {1, "D1_RECOVERY_SYSTEM"},
                                                     {2, "T1_RECOVERY_SYSTEM"},
                                                     {3, "T2_RECOVERY_SYSTEM"},
                                                     {4, "T3_RECOVERY_SYSTEM"}}));
     }},
    boolean<&MC::auxiliaryWeightSystem, &MC::setAuxiliaryWeightSystem>("auxiliary_weight_system"),
    boolean<&MC::thermalShutdown, &MC::setThermalShutdown>("thermal_shutdown"),
    boolean<&MC::drainValveNormallyOpen, &MC::setDrainValveNormallyOpen>(
        "drain_valve_normally_open"),
    decimal<&MC::currency, &MC::setCurrency>("currency"),
    decimal<&MC::standbyVisible, &MC::setStandbyVisible>("standby_visible"),
    decimal<&MC::mainVisible, &MC::setMainVisible>("main_visible"),
    decimal<&MC::exeVisible, &MC::setExeVisible>("exe_visible"),
    text<&MC::configPwd, &MC::setConfigPwd>("config_pwd"),
    boolean<&MC::configPwdEnable, &MC::setConfigPwdEnable>("config_pwd_enable"),
    boolean<&MC::programExecution, &MC::setProgramExecution>("program_execution"),
    boolean<&MC::buzzerActive, &MC::setBuzzerActive>("buzzer_active"),
    boolean<&MC::autoOff, &MC::setAutoOff>("auto_off"),
    boolean<&MC::energySave, &MC::setEnergySave>("energy_save"),
    {"trademark", [](const MC &c) { return TrademarkTable::literal(c.trademark()); },
     [](MC &c, const QString &t) { c.setTrademark(TrademarkTable::indexOf(t)); }},
    boolean<&MC::continuousMode, &MC::setContinuousMode>("continuous_mode"),
    text<&MC::serialNumber, &MC::setSerialNumber>("serial_number"),
    boolean<&MC::startDateFlag, &MC::setStartDateFlag>("start_date_flag"),
    text<&MC::startDate, &MC::setStartDate>("start_date"),
    boolean<&MC::auxiliaryBrakeSystem, &MC::setAuxiliaryBrakeSystem>("auxiliary_brake_system"),
    decimal<&MC::steamReductionPercentage, &MC::setSteamReductionPercentage>(
        "steam_reduction_percentage"),
};

// Stops the build when the table's length is not 61, so adding or dropping a field means changing
// this count too.
static_assert(sizeof(Elements) / sizeof(Elements[0]) == 61, "every field of the file");

// Linear search by name; a tag the table lacks gives null and the reader passes over it.
const ConfigElement *element(const QStringRef &name) {
    for (const ConfigElement &element : Elements) {
        if (name == QLatin1String(element.name))
            return &element;
    }
    return nullptr;
}

} // namespace

// The scan is flat: each element counts wherever it stands, and a repeated one overwrites.
MachineConfig *FileManager::readConfig(const QString &path, bool *complete) const {
    // Always allocated and returned, even when the file cannot be opened or parsed; the caller
    // owns it.
    auto *config = new MachineConfig;
    // config_washer is the root name the input checks against, which isOwnKind reports below.
    XmlFile::Input input(path, QLatin1String("config_washer"));
    // Per FileManager's contract the path is taken only when the file opened; otherwise the
    // message is printed and the path stays empty.
    XmlFile::takePath(input, path, config, "Error opening Config file\n");

    QXmlStreamReader &reader = input.reader();
    // Every token of the whole document is visited, so elements nested at any depth are seen, and
    // an element met twice is read twice, the later value winning.
    while (input.next()) {
        if (!reader.isStartElement())
            continue;
        // The root carries only the comments attribute; a root without it leaves the comments as
        // they were.
        if (reader.name() == QLatin1String("config_washer")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            if (attributes.hasAttribute(QLatin1String("comments")))
                config->setComments(attributes.value(QLatin1String("comments")).toString());
        } else if (const ConfigElement *known = element(reader.name())) {
            // elementText consumes the element up to its end tag, so the loop resumes after it.
            known->read(*config, input.elementText());
        }
    }
    // A parse error does not discard what was already read: fields before the error keep their
    // file values, later ones their defaults.
    if (reader.hasError())
        XmlFile::diagnostic("Error parsing Config file\n");
    // Complete needs both: the input read to its end and a root of this file's own kind, so a
    // well-formed file of another kind reports false.
    if (complete)
        *complete = input.isComplete() && input.isOwnKind();
    return config;
}

bool FileManager::writeConfig(const MachineConfig *config) const {
    // A null config writes nothing and yields false, which still prints the message below.
    const bool written
        = config && XmlFile::save(config->path(), [config](QXmlStreamWriter &w) {
              w.writeStartElement(QStringLiteral("config_washer"));
              // Written even when empty, so the attribute is always present in the output.
              w.writeAttribute(QStringLiteral("comments"), config->comments());
              // Every field goes out, in table order, whether or not it differs from its default.
              for (const ConfigElement &element : Elements)
                  w.writeTextElement(QLatin1String(element.name), element.write(*config));
              w.writeEndElement();
          });
    // One message covers both a null config and any failure inside save.
    if (!written)
        XmlFile::diagnostic("Error opening Config file to write\n");
    return written;
}
