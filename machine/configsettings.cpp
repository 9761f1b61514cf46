// The Config tab's setting buttons: operation mode, heating type, date and time formats, units,
// payment mode, water saving, thermal shutdown and buzzer.
#include "configlooks.h"
#include "mainwindow.h"

#include <machineconfig.h>

// Most value buttons end in this overload or the bool one: the group's look is set from the value
// passed, then the setter stores it, then the tab is marked modified.
void MainWindow::chooseConfigValue(ConfigGroup group, void (MachineConfig::*set)(int), int value) {
    // The value must match the value field of the group's Button entries, for example 1 and 2 for
    // OperationMode.
    setConfigGroupLook(group, value);
    (config.get()->*set)(value);
    // Raised on every press, even one that repeats the stored value.
    state.configModified = true;
}

// Same order for flag settings; the bool is passed on as the group's button value, true for 1 and
// false for 0.
void MainWindow::chooseConfigValue(ConfigGroup group, void (MachineConfig::*set)(bool),
                                   bool value) {
    setConfigGroupLook(group, value);
    (config.get()->*set)(value);
    state.configModified = true;
}

// 1 is the mode the page list treats as OPL: the screen-items row then opens hud_frame, and the
// currency and payment rows are refused.
void MainWindow::on_config_button_opl_pressed() {
    chooseConfigValue(ConfigGroup::OperationMode, &MachineConfig::setMode, 1);
}

// 2 is the automatic mode: only then do the currency and payment rows open, and the screen-items
// row shows hud_auto_frame.
void MainWindow::on_config_button_auto_pressed() {
    chooseConfigValue(ConfigGroup::OperationMode, &MachineConfig::setMode, 2);
}

// The stored numbers don't follow button order: electricity 1, steam 2, warm water 3.
void MainWindow::on_config_button_electricity_pressed() {
    chooseConfigValue(ConfigGroup::HeatingType, &MachineConfig::setWarmingType, 1);
}

void MainWindow::on_config_button_warm_water_pressed() {
    chooseConfigValue(ConfigGroup::HeatingType, &MachineConfig::setWarmingType, 3);
}

void MainWindow::on_config_button_steam_pressed() {
    chooseConfigValue(ConfigGroup::HeatingType, &MachineConfig::setWarmingType, 2);
}

void MainWindow::on_config_button_date_d_m_y_pressed() {
    chooseConfigValue(ConfigGroup::DateFormat, &MachineConfig::setDateFormat, 1);
}

void MainWindow::on_config_button_date_y_m_d_pressed() {
    chooseConfigValue(ConfigGroup::DateFormat, &MachineConfig::setDateFormat, 2);
}

void MainWindow::on_config_button_date_m_d_y_pressed() {
    chooseConfigValue(ConfigGroup::DateFormat, &MachineConfig::setDateFormat, 3);
}

// The hour format stores the hour count itself, 24 or 12, not an index.
void MainWindow::on_config_button_time_24_pressed() {
    chooseConfigValue(ConfigGroup::HourFormat, &MachineConfig::setHourFormat, 24);
}

void MainWindow::on_config_button_time_12_pressed() {
    chooseConfigValue(ConfigGroup::HourFormat, &MachineConfig::setHourFormat, 12);
}

void MainWindow::on_config_button_temp_c_pressed() {
    chooseConfigValue(ConfigGroup::TemperatureUnit, &MachineConfig::setTempUnit, 1);
}

void MainWindow::on_config_button_temp_f_pressed() {
    chooseConfigValue(ConfigGroup::TemperatureUnit, &MachineConfig::setTempUnit, 2);
}

void MainWindow::on_config_button_weight_kg_pressed() {
    chooseConfigValue(ConfigGroup::WeightUnit, &MachineConfig::setWeightUnit, 1);
}

void MainWindow::on_config_button_weight_lb_pressed() {
    chooseConfigValue(ConfigGroup::WeightUnit, &MachineConfig::setWeightUnit, 2);
}

void MainWindow::on_config_button_mm_pressed() {
    chooseConfigValue(ConfigGroup::LengthUnit, &MachineConfig::setLengthUnit, 1);
}

void MainWindow::on_config_button_inch_pressed() {
    chooseConfigValue(ConfigGroup::LengthUnit, &MachineConfig::setLengthUnit, 2);
}

// The payment, water-saving, thermal-shutdown and buzzer buttons answer clicked, which Qt emits on
// release, where the buttons above answer pressed.
void MainWindow::on_config_button_coins_clicked() {
    chooseConfigValue(ConfigGroup::PayMode, &MachineConfig::setPayMode, 1);
}

void MainWindow::on_config_button_credit_card_clicked() {
    chooseConfigValue(ConfigGroup::PayMode, &MachineConfig::setPayMode, 2);
}

void MainWindow::on_config_button_central_payment_clicked() {
    chooseConfigValue(ConfigGroup::PayMode, &MachineConfig::setPayMode, 3);
}

void MainWindow::on_config_button_water_save_min_clicked() {
    chooseConfigValue(ConfigGroup::WaterSaving, &MachineConfig::setWaterSave, 1);
}

void MainWindow::on_config_button_water_save_med_clicked() {
    chooseConfigValue(ConfigGroup::WaterSaving, &MachineConfig::setWaterSave, 2);
}

void MainWindow::on_config_button_water_save_max_clicked() {
    chooseConfigValue(ConfigGroup::WaterSaving, &MachineConfig::setWaterSave, 3);
}

void MainWindow::on_config_button_thermal_shutdown_off_clicked() {
    chooseConfigValue(ConfigGroup::ThermalShutdown, &MachineConfig::setThermalShutdown, false);
}

void MainWindow::on_config_button_thermal_shutdown_on_clicked() {
    chooseConfigValue(ConfigGroup::ThermalShutdown, &MachineConfig::setThermalShutdown, true);
}

void MainWindow::on_config_button_buzzer_off_clicked() {
    chooseConfigValue(ConfigGroup::Buzzer, &MachineConfig::setBuzzerActive, false);
}

void MainWindow::on_config_button_buzzer_on_clicked() {
    chooseConfigValue(ConfigGroup::Buzzer, &MachineConfig::setBuzzerActive, true);
}
