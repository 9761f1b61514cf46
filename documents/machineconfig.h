/*
 * Declares the index tables of machine models and brands and the flat configuration record of one
 * machine. Each table maps the inclusive index range First..Last to a fixed literal, and lookups
 * work both ways, from index to text and from exact text back to index, with a fallback for
 * anything outside. MachineConfig holds its settings as plain values, each stored exactly as
 * passed. Its three visibility masks and its screen-item flags are two views of the same data that
 * only agree after unpackVisibility() or packVisibility() is called.
 */
#pragma once

#include <QString>

// The machine models a configuration can name. Index 0 stands for no valid model.
namespace MachineModelTable {

// Indices run from First to Last inclusive and map to table slot index - First, so index 1 is the
// first literal and 0 is left free for no model.
constexpr int First = 1;
// Must equal the number of model literals; a static_assert beside the table fails the build
// otherwise, so adding a model means appending its literal and raising Last together.
constexpr int Last = 28;
// "MODEL_ERROR" for 0 and for every index outside the table.
QString literal(int index);
// The index of the model whose literal is exactly text, or 0.
int indexOf(const QString &text);

} // namespace MachineModelTable

// The brands a machine can show.
namespace TrademarkTable {

// As with models, index 1 is the first literal, but 0 is not reserved: literal() maps it to the
// first brand and indexOf() never returns it.
constexpr int First = 1;
// Checked against the brand table's length by a static_assert, so the two must change together.
constexpr int Last = 14;
// The brand of index 1 for every index outside the table.
QString literal(int index);
// The index of the brand whose literal is exactly text, or 1.
int indexOf(const QString &text);

} // namespace TrademarkTable

// One washer-extractor's configuration. language and currency index tables of the editor and
// are kept unchanged: check them against TableRanges (tableranges.h) before a lookup.
//
// The three *_visible masks travel in the file; the screen-item flags are the editor's working
// copy of them, filled by unpackVisibility() and written back by packVisibility().
class MachineConfig
{
public:
    // Every setter below stores its value exactly as passed, with no range check and no check
    // against any other field.
    QString comments() const { return m_comments; }
    void setComments(const QString &value) { m_comments = value; }
    // Starts at 0, unlike the mode of a HistoricalRecord, which starts at 1.
    int mode() const { return m_mode; }
    void setMode(int value) { m_mode = value; }
    int warmingType() const { return m_warmingType; }
    void setWarmingType(int value) { m_warmingType = value; }
    int language() const { return m_language; }
    void setLanguage(int value) { m_language = value; }
    int hourFormat() const { return m_hourFormat; }
    void setHourFormat(int value) { m_hourFormat = value; }
    int dateFormat() const { return m_dateFormat; }
    void setDateFormat(int value) { m_dateFormat = value; }
    int lengthUnit() const { return m_lengthUnit; }
    void setLengthUnit(int value) { m_lengthUnit = value; }
    int tempUnit() const { return m_tempUnit; }
    void setTempUnit(int value) { m_tempUnit = value; }
    int weightUnit() const { return m_weightUnit; }
    void setWeightUnit(int value) { m_weightUnit = value; }
    bool thermalShutdown() const { return m_thermalShutdown; }
    void setThermalShutdown(bool value) { m_thermalShutdown = value; }
    // The five levels and the two security levels are independent fields: nothing keeps them in
    // rising order, so a minimum above the maximum is stored as is.
    int levelMinimum() const { return m_levelMinimum; }
    void setLevelMinimum(int value) { m_levelMinimum = value; }
    int levelLow() const { return m_levelLow; }
    void setLevelLow(int value) { m_levelLow = value; }
    int levelMedium() const { return m_levelMedium; }
    void setLevelMedium(int value) { m_levelMedium = value; }
    int levelHigh() const { return m_levelHigh; }
    void setLevelHigh(int value) { m_levelHigh = value; }
    int levelMaximum() const { return m_levelMaximum; }
    void setLevelMaximum(int value) { m_levelMaximum = value; }
    int levelSecurityMinimum() const { return m_levelSecurityMinimum; }
    void setLevelSecurityMinimum(int value) { m_levelSecurityMinimum = value; }
    int levelSecurityMaximum() const { return m_levelSecurityMaximum; }
    void setLevelSecurityMaximum(int value) { m_levelSecurityMaximum = value; }
    int levelBasculation() const { return m_levelBasculation; }
    void setLevelBasculation(int value) { m_levelBasculation = value; }
    int speedPreDistribution() const { return m_speedPreDistribution; }
    void setSpeedPreDistribution(int value) { m_speedPreDistribution = value; }
    int speedDistribution() const { return m_speedDistribution; }
    void setSpeedDistribution(int value) { m_speedDistribution = value; }
    int speedLowSpin() const { return m_speedLowSpin; }
    void setSpeedLowSpin(int value) { m_speedLowSpin = value; }
    // Like the levels, the spin and washing speed tiers keep no order among themselves.
    int spinSpeedMinimum() const { return m_spinSpeedMinimum; }
    void setSpinSpeedMinimum(int value) { m_spinSpeedMinimum = value; }
    int spinSpeedNormal() const { return m_spinSpeedNormal; }
    void setSpinSpeedNormal(int value) { m_spinSpeedNormal = value; }
    int spinSpeedMedium() const { return m_spinSpeedMedium; }
    void setSpinSpeedMedium(int value) { m_spinSpeedMedium = value; }
    int spinSpeedMaximum() const { return m_spinSpeedMaximum; }
    void setSpinSpeedMaximum(int value) { m_spinSpeedMaximum = value; }
    int washingSpeedMinimum() const { return m_washingSpeedMinimum; }
    void setWashingSpeedMinimum(int value) { m_washingSpeedMinimum = value; }
    int washingSpeedLow() const { return m_washingSpeedLow; }
    void setWashingSpeedLow(int value) { m_washingSpeedLow = value; }
    int washingSpeedNormal() const { return m_washingSpeedNormal; }
    void setWashingSpeedNormal(int value) { m_washingSpeedNormal = value; }
    int washingSpeedHigh() const { return m_washingSpeedHigh; }
    void setWashingSpeedHigh(int value) { m_washingSpeedHigh = value; }
    bool buzzerActive() const { return m_buzzerActive; }
    void setBuzzerActive(bool value) { m_buzzerActive = value; }
    int currency() const { return m_currency; }
    void setCurrency(int value) { m_currency = value; }
    int payMode() const { return m_payMode; }
    void setPayMode(int value) { m_payMode = value; }
    // Setting a mask changes no flag: call unpackVisibility() afterwards, or the flag getters keep
    // reporting the previous state. Bits 0 to 3 carry id, date, logo and an unnamed fourth item.
    int standbyVisible() const { return m_standbyVisible; }
    void setStandbyVisible(int value) { m_standbyVisible = value; }
    // Bits 0 to 4 are time, load, an unnamed item, config and id. For example, a mask of 9 (binary
    // 1001) unpacks to time and config visible and everything else hidden.
    int mainVisible() const { return m_mainVisible; }
    void setMainVisible(int value) { m_mainVisible = value; }
    // Bits 0 to 6 are time, remaining time, stop, pause, submenu, controls and id. A mask of 3
    // unpacks to the two time items only, and bits 7 and up are lost on the next packVisibility().
    int exeVisible() const { return m_exeVisible; }
    void setExeVisible(int value) { m_exeVisible = value; }
    bool ignoreWarmingError() const { return m_ignoreWarmingError; }
    void setIgnoreWarmingError(bool value) { m_ignoreWarmingError = value; }
    bool exhibitionMode() const { return m_exhibitionMode; }
    void setExhibitionMode(bool value) { m_exhibitionMode = value; }
    // An index into MachineModelTable; the default 0 is its no-model value, so
    // MachineModelTable::literal() shows it as MODEL_ERROR until a real model is set.
    int washingMachineModel() const { return m_washingMachineModel; }
    void setWashingMachineModel(int value) { m_washingMachineModel = value; }
    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    QString displayText() const { return m_displayText; }
    void setDisplayText(const QString &value) { m_displayText = value; }
    int fillErrorTime() const { return m_fillErrorTime; }
    void setFillErrorTime(int value) { m_fillErrorTime = value; }
    int drainErrorTime() const { return m_drainErrorTime; }
    void setDrainErrorTime(int value) { m_drainErrorTime = value; }
    int nominalWeight() const { return m_nominalWeight; }
    void setNominalWeight(int value) { m_nominalWeight = value; }
    int waterSave() const { return m_waterSave; }
    void setWaterSave(int value) { m_waterSave = value; }
    bool auxiliaryDosageSystem() const { return m_auxiliaryDosageSystem; }
    void setAuxiliaryDosageSystem(bool value) { m_auxiliaryDosageSystem = value; }
    bool auxiliaryTiltingSystem() const { return m_auxiliaryTiltingSystem; }
    void setAuxiliaryTiltingSystem(bool value) { m_auxiliaryTiltingSystem = value; }
    int auxiliaryWaterRecoverySystem() const { return m_auxiliaryWaterRecoverySystem; }
    void setAuxiliaryWaterRecoverySystem(int value) { m_auxiliaryWaterRecoverySystem = value; }
    bool auxiliaryWeightSystem() const { return m_auxiliaryWeightSystem; }
    void setAuxiliaryWeightSystem(bool value) { m_auxiliaryWeightSystem = value; }
    bool drainValveNormallyOpen() const { return m_drainValveNormallyOpen; }
    void setDrainValveNormallyOpen(bool value) { m_drainValveNormallyOpen = value; }
    // The machine's own password: carried from the file read to the file written, unchanged,
    // and never printed, logged or shown.
    QString configPwd() const { return m_configPwd; }
    void setConfigPwd(const QString &value) { m_configPwd = value; }
    // Independent of configPwd: enabling it while the password is empty, or disabling it while one
    // is set, is stored as is.
    bool configPwdEnable() const { return m_configPwdEnable; }
    void setConfigPwdEnable(bool value) { m_configPwdEnable = value; }
    bool programExecution() const { return m_programExecution; }
    void setProgramExecution(bool value) { m_programExecution = value; }
    bool autoOff() const { return m_autoOff; }
    void setAutoOff(bool value) { m_autoOff = value; }
    bool energySave() const { return m_energySave; }
    void setEnergySave(bool value) { m_energySave = value; }
    // An index into TrademarkTable. The default 0 lies outside the table, so it is shown as the
    // first brand, and that literal read back through indexOf() gives 1, never 0.
    int trademark() const { return m_trademark; }
    void setTrademark(int value) { m_trademark = value; }
    bool continuousMode() const { return m_continuousMode; }
    void setContinuousMode(bool value) { m_continuousMode = value; }
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &value) { m_serialNumber = value; }
    QString path() const { return m_path; }
    void setPath(const QString &value) { m_path = value; }
    bool ignoreMaxLevelError() const { return m_ignoreMaxLevelError; }
    void setIgnoreMaxLevelError(bool value) { m_ignoreMaxLevelError = value; }
    bool startDateFlag() const { return m_startDateFlag; }
    void setStartDateFlag(bool value) { m_startDateFlag = value; }
    // Kept as text, not as a QDate: it is neither parsed nor validated here, and setting it leaves
    // startDateFlag unchanged.
    QString startDate() const { return m_startDate; }
    void setStartDate(const QString &value) { m_startDate = value; }
    bool auxiliaryBrakeSystem() const { return m_auxiliaryBrakeSystem; }
    void setAuxiliaryBrakeSystem(bool value) { m_auxiliaryBrakeSystem = value; }
    // Stored as a plain int; no clamp to a percentage range is applied here.
    int steamReductionPercentage() const { return m_steamReductionPercentage; }
    void setSteamReductionPercentage(int value) { m_steamReductionPercentage = value; }

    // These flags change no mask: after editing any of them, call packVisibility() before reading
    // or saving the masks. The fourth standby bit and the third main bit have no accessor; their
    // flags only carry the bit from unpackVisibility() to packVisibility().
    bool standbyIdVisible() const { return m_standbyIdVisible; }
    void setStandbyIdVisible(bool value) { m_standbyIdVisible = value; }
    bool standbyDateVisible() const { return m_standbyDateVisible; }
    void setStandbyDateVisible(bool value) { m_standbyDateVisible = value; }
    bool standbyLogoVisible() const { return m_standbyLogoVisible; }
    void setStandbyLogoVisible(bool value) { m_standbyLogoVisible = value; }
    bool mainTimeVisible() const { return m_mainTimeVisible; }
    void setMainTimeVisible(bool value) { m_mainTimeVisible = value; }
    bool mainLoadVisible() const { return m_mainLoadVisible; }
    void setMainLoadVisible(bool value) { m_mainLoadVisible = value; }
    bool mainConfigVisible() const { return m_mainConfigVisible; }
    void setMainConfigVisible(bool value) { m_mainConfigVisible = value; }
    bool mainIdVisible() const { return m_mainIdVisible; }
    void setMainIdVisible(bool value) { m_mainIdVisible = value; }
    bool exeTimeVisible() const { return m_exeTimeVisible; }
    void setExeTimeVisible(bool value) { m_exeTimeVisible = value; }
    bool exeRemainingTimeVisible() const { return m_exeRemainingTimeVisible; }
    void setExeRemainingTimeVisible(bool value) { m_exeRemainingTimeVisible = value; }
    bool exeStopVisible() const { return m_exeStopVisible; }
    void setExeStopVisible(bool value) { m_exeStopVisible = value; }
    bool exePauseVisible() const { return m_exePauseVisible; }
    void setExePauseVisible(bool value) { m_exePauseVisible = value; }
    bool exeSubmenuVisible() const { return m_exeSubmenuVisible; }
    void setExeSubmenuVisible(bool value) { m_exeSubmenuVisible = value; }
    bool exeControlsVisible() const { return m_exeControlsVisible; }
    void setExeControlsVisible(bool value) { m_exeControlsVisible = value; }
    bool exeIdVisible() const { return m_exeIdVisible; }
    void setExeIdVisible(bool value) { m_exeIdVisible = value; }

    // Each flag from its bit of the three masks; higher bits are ignored.
    void unpackVisibility();
    // The three masks from the flags alone: bits without a flag are dropped.
    void packVisibility();

private:
    // All fields start at zero, false or empty, so a fresh configuration's masks and flags already
    // agree without an unpack.
    QString m_comments = QStringLiteral("");
    int m_mode = 0;
    int m_warmingType = 0;
    int m_language = 0;
    int m_hourFormat = 0;
    int m_dateFormat = 0;
    int m_lengthUnit = 0;
    int m_tempUnit = 0;
    int m_weightUnit = 0;
    bool m_thermalShutdown = false;
    int m_levelMinimum = 0;
    int m_levelLow = 0;
    int m_levelMedium = 0;
    int m_levelHigh = 0;
    int m_levelMaximum = 0;
    int m_levelSecurityMinimum = 0;
    int m_levelSecurityMaximum = 0;
    int m_levelBasculation = 0;
    int m_speedPreDistribution = 0;
    int m_speedDistribution = 0;
    int m_speedLowSpin = 0;
    int m_spinSpeedMinimum = 0;
    int m_spinSpeedNormal = 0;
    int m_spinSpeedMedium = 0;
    int m_spinSpeedMaximum = 0;
    int m_washingSpeedMinimum = 0;
    int m_washingSpeedLow = 0;
    int m_washingSpeedNormal = 0;
    int m_washingSpeedHigh = 0;
    bool m_buzzerActive = false;
    int m_currency = 0;
    int m_payMode = 0;
    // Stored as int, not unsigned; the bit helpers in the implementation shift an unsigned copy,
    // so a negative mask still unpacks bit by bit.
    int m_standbyVisible = 0;
    int m_mainVisible = 0;
    int m_exeVisible = 0;
    bool m_ignoreWarmingError = false;
    bool m_exhibitionMode = false;
    int m_washingMachineModel = 0;
    int m_id = 0;
    QString m_displayText = QStringLiteral("");
    int m_fillErrorTime = 0;
    int m_drainErrorTime = 0;
    int m_nominalWeight = 0;
    int m_waterSave = 0;
    bool m_auxiliaryDosageSystem = false;
    bool m_auxiliaryTiltingSystem = false;
    int m_auxiliaryWaterRecoverySystem = 0;
    bool m_auxiliaryWeightSystem = false;
    bool m_drainValveNormallyOpen = false;
    QString m_configPwd = QStringLiteral("");
    bool m_configPwdEnable = false;
    bool m_programExecution = false;
    bool m_autoOff = false;
    bool m_energySave = false;
    int m_trademark = 0;
    bool m_continuousMode = false;
    QString m_serialNumber = QStringLiteral("");
    QString m_path = QStringLiteral("");
    bool m_ignoreMaxLevelError = false;
    bool m_startDateFlag = false;
    QString m_startDate = QStringLiteral("");
    bool m_auxiliaryBrakeSystem = false;
    int m_steamReductionPercentage = 0;

    bool m_standbyIdVisible = false;
    bool m_standbyDateVisible = false;
    bool m_standbyLogoVisible = false;
    // Has no getter or setter; it exists so that bit 3 of the standby mask survives an unpack
    // followed by a pack.
    bool m_standbyBit3Visible = false;
    bool m_mainTimeVisible = false;
    bool m_mainLoadVisible = false;
    // Likewise keeps bit 2 of the main mask across an unpack and a pack, without public access.
    bool m_mainBit2Visible = false;
    bool m_mainConfigVisible = false;
    bool m_mainIdVisible = false;
    bool m_exeTimeVisible = false;
    bool m_exeRemainingTimeVisible = false;
    bool m_exeStopVisible = false;
    bool m_exePauseVisible = false;
    bool m_exeSubmenuVisible = false;
    bool m_exeControlsVisible = false;
    bool m_exeIdVisible = false;
};
