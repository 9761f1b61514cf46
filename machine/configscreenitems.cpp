// The Config tab's screen-items pages, one per operation mode: an off and an on button per item,
// and the automatic shutdown and power saving toggles. A pair restyles only its own page; the
// other page shows the item anew on the next refill.
#include "configlooks.h"
#include "mainwindow.h"

#include <machineconfig.h>

// The welcome text has no flag: off empties it, on leaves it to the welcome-text pop-up.
void MainWindow::chooseWelcomeTextItem(ConfigGroup group, bool on) {
    // The bool becomes the group's button value: on is 1 and off is 0, the numbers the OPL and
    // automatic screen items give their buttons.
    setConfigGroupLook(group, on);
    // Only off touches the text, emptying it; on stores nothing, so a text emptied earlier stays
    // empty until the welcome-text pop-up stores a new one.
    if (!on)
        config->setDisplayText(QString());
    // Raised on every press, even one that repeats the current choice, just as chooseConfigValue
    // raises it for the flagged items.
    state.configModified = true;
}

// The OPL and automatic pages call the same setter with their own group, so both pages store into
// one flag while only the pressed page's buttons change their look.
void MainWindow::on_config_button_hud_id_off_pressed() {
    chooseConfigValue(ConfigGroup::OplStandbyId, &MachineConfig::setStandbyIdVisible, false);
}

// The on press passes true through the same path; the stored flag and the group's look both take
// the new value before the tab is marked modified.
void MainWindow::on_config_button_hud_id_on_pressed() {
    chooseConfigValue(ConfigGroup::OplStandbyId, &MachineConfig::setStandbyIdVisible, true);
}

void MainWindow::on_config_button_hud_logo_off_pressed() {
    chooseConfigValue(ConfigGroup::OplStandbyLogo, &MachineConfig::setStandbyLogoVisible, false);
}

void MainWindow::on_config_button_hud_logo_on_pressed() {
    chooseConfigValue(ConfigGroup::OplStandbyLogo, &MachineConfig::setStandbyLogoVisible, true);
}

// Unlike its neighbours this pair passes no setter: on and off act on the stored welcome text
// itself.
void MainWindow::on_config_button_hud_text_off_pressed() {
    chooseWelcomeTextItem(ConfigGroup::OplWelcomeText, false);
}

void MainWindow::on_config_button_hud_text_on_pressed() {
    chooseWelcomeTextItem(ConfigGroup::OplWelcomeText, true);
}

void MainWindow::on_config_button_hud_date_off_pressed() {
    chooseConfigValue(ConfigGroup::OplStandbyDate, &MachineConfig::setStandbyDateVisible, false);
}

void MainWindow::on_config_button_hud_date_on_pressed() {
    chooseConfigValue(ConfigGroup::OplStandbyDate, &MachineConfig::setStandbyDateVisible, true);
}

void MainWindow::on_config_button_hud_time_main_off_pressed() {
    chooseConfigValue(ConfigGroup::OplMainTime, &MachineConfig::setMainTimeVisible, false);
}

void MainWindow::on_config_button_hud_time_main_on_pressed() {
    chooseConfigValue(ConfigGroup::OplMainTime, &MachineConfig::setMainTimeVisible, true);
}

// Load, config, pause, submenu and controls have groups only on the OPL page, so these setters are
// reached from no automatic-page button here.
void MainWindow::on_config_button_hud_load_off_pressed() {
    chooseConfigValue(ConfigGroup::OplMainLoad, &MachineConfig::setMainLoadVisible, false);
}

void MainWindow::on_config_button_hud_load_on_pressed() {
    chooseConfigValue(ConfigGroup::OplMainLoad, &MachineConfig::setMainLoadVisible, true);
}

void MainWindow::on_config_button_hud_config_off_pressed() {
    chooseConfigValue(ConfigGroup::OplMainConfig, &MachineConfig::setMainConfigVisible, false);
}

void MainWindow::on_config_button_hud_config_on_pressed() {
    chooseConfigValue(ConfigGroup::OplMainConfig, &MachineConfig::setMainConfigVisible, true);
}

void MainWindow::on_config_button_hud_time_execution_off_pressed() {
    chooseConfigValue(ConfigGroup::OplExeTime, &MachineConfig::setExeTimeVisible, false);
}

void MainWindow::on_config_button_hud_time_execution_on_pressed() {
    chooseConfigValue(ConfigGroup::OplExeTime, &MachineConfig::setExeTimeVisible, true);
}

// Remaining time has a flag of its own, separate from the elapsed execution time set by the pair
// above.
void MainWindow::on_config_button_hud_remaining_time_off_pressed() {
    chooseConfigValue(ConfigGroup::OplExeRemainingTime, &MachineConfig::setExeRemainingTimeVisible,
                      false);
}

void MainWindow::on_config_button_hud_remaining_time_on_pressed() {
    chooseConfigValue(ConfigGroup::OplExeRemainingTime, &MachineConfig::setExeRemainingTimeVisible,
                      true);
}

void MainWindow::on_config_button_hud_stop_off_pressed() {
    chooseConfigValue(ConfigGroup::OplExeStop, &MachineConfig::setExeStopVisible, false);
}

void MainWindow::on_config_button_hud_stop_on_pressed() {
    chooseConfigValue(ConfigGroup::OplExeStop, &MachineConfig::setExeStopVisible, true);
}

void MainWindow::on_config_button_hud_pause_off_pressed() {
    chooseConfigValue(ConfigGroup::OplExePause, &MachineConfig::setExePauseVisible, false);
}

void MainWindow::on_config_button_hud_pause_on_pressed() {
    chooseConfigValue(ConfigGroup::OplExePause, &MachineConfig::setExePauseVisible, true);
}

void MainWindow::on_config_button_hud_submenu_off_pressed() {
    chooseConfigValue(ConfigGroup::OplExeSubmenu, &MachineConfig::setExeSubmenuVisible, false);
}

void MainWindow::on_config_button_hud_submenu_on_pressed() {
    chooseConfigValue(ConfigGroup::OplExeSubmenu, &MachineConfig::setExeSubmenuVisible, true);
}

void MainWindow::on_config_button_hud_controls_off_pressed() {
    chooseConfigValue(ConfigGroup::OplExeControls, &MachineConfig::setExeControlsVisible, false);
}

void MainWindow::on_config_button_hud_controls_on_pressed() {
    chooseConfigValue(ConfigGroup::OplExeControls, &MachineConfig::setExeControlsVisible, true);
}

// From here on the automatic page's groups: a press restyles AutoStandbyId only, although the flag
// it sets is the one OplStandbyId also shows.
void MainWindow::on_config_button_hud_auto_off_id_off_pressed() {
    chooseConfigValue(ConfigGroup::AutoStandbyId, &MachineConfig::setStandbyIdVisible, false);
}

void MainWindow::on_config_button_hud_auto_off_id_on_pressed() {
    chooseConfigValue(ConfigGroup::AutoStandbyId, &MachineConfig::setStandbyIdVisible, true);
}

void MainWindow::on_config_button_hud_auto_logo_off_pressed() {
    chooseConfigValue(ConfigGroup::AutoStandbyLogo, &MachineConfig::setStandbyLogoVisible, false);
}

void MainWindow::on_config_button_hud_auto_logo_on_pressed() {
    chooseConfigValue(ConfigGroup::AutoStandbyLogo, &MachineConfig::setStandbyLogoVisible, true);
}

// The text is shared by both pages, so emptying it here also empties it for the OPL page's
// welcome-text item.
void MainWindow::on_config_button_hud_auto_text_off_pressed() {
    chooseWelcomeTextItem(ConfigGroup::AutoWelcomeText, false);
}

void MainWindow::on_config_button_hud_auto_text_on_pressed() {
    chooseWelcomeTextItem(ConfigGroup::AutoWelcomeText, true);
}

void MainWindow::on_config_button_hud_auto_date_off_pressed() {
    chooseConfigValue(ConfigGroup::AutoStandbyDate, &MachineConfig::setStandbyDateVisible, false);
}

void MainWindow::on_config_button_hud_auto_date_on_pressed() {
    chooseConfigValue(ConfigGroup::AutoStandbyDate, &MachineConfig::setStandbyDateVisible, true);
}

void MainWindow::on_config_button_hud_auto_main_time_off_pressed() {
    chooseConfigValue(ConfigGroup::AutoMainTime, &MachineConfig::setMainTimeVisible, false);
}

void MainWindow::on_config_button_hud_auto_main_time_on_pressed() {
    chooseConfigValue(ConfigGroup::AutoMainTime, &MachineConfig::setMainTimeVisible, true);
}

// The identifier items of the main and execution screens have groups only on the automatic page,
// with setters no OPL button calls.
void MainWindow::on_config_button_hud_auto_main_id_off_pressed() {
    chooseConfigValue(ConfigGroup::AutoMainId, &MachineConfig::setMainIdVisible, false);
}

void MainWindow::on_config_button_hud_auto_main_id_on_pressed() {
    chooseConfigValue(ConfigGroup::AutoMainId, &MachineConfig::setMainIdVisible, true);
}

void MainWindow::on_config_button_hud_auto_execution_time_off_pressed() {
    chooseConfigValue(ConfigGroup::AutoExeTime, &MachineConfig::setExeTimeVisible, false);
}

void MainWindow::on_config_button_hud_auto_execution_time_on_pressed() {
    chooseConfigValue(ConfigGroup::AutoExeTime, &MachineConfig::setExeTimeVisible, true);
}

void MainWindow::on_config_button_hud_auto_execution_remaining_time_off_pressed() {
    chooseConfigValue(ConfigGroup::AutoExeRemainingTime, &MachineConfig::setExeRemainingTimeVisible,
                      false);
}

void MainWindow::on_config_button_hud_auto_execution_remaining_time_on_pressed() {
    chooseConfigValue(ConfigGroup::AutoExeRemainingTime, &MachineConfig::setExeRemainingTimeVisible,
                      true);
}

void MainWindow::on_config_button_hud_auto_execution_stop_off_pressed() {
    chooseConfigValue(ConfigGroup::AutoExeStop, &MachineConfig::setExeStopVisible, false);
}

void MainWindow::on_config_button_hud_auto_execution_stop_on_pressed() {
    chooseConfigValue(ConfigGroup::AutoExeStop, &MachineConfig::setExeStopVisible, true);
}

// Like AutoMainId, this item's setter is reached only from the automatic page.
void MainWindow::on_config_button_hud_auto_execution_id_off_pressed() {
    chooseConfigValue(ConfigGroup::AutoExeId, &MachineConfig::setExeIdVisible, false);
}

void MainWindow::on_config_button_hud_auto_execution_id_on_pressed() {
    chooseConfigValue(ConfigGroup::AutoExeId, &MachineConfig::setExeIdVisible, true);
}

// Each press flips the stored flag: with autoOff false the press stores true, and the next press
// stores false again; the group's single button stands for 1, so its look follows the value just
// stored.
void MainWindow::on_config_button_hud_automatic_shutdown_pressed() {
    chooseConfigValue(ConfigGroup::AutomaticShutdown, &MachineConfig::setAutoOff,
                      !config->autoOff());
}

// Flips the energy-save flag the same way: the value stored and the look given are the negation of
// what the configuration held before the press.
void MainWindow::on_config_button_hud_power_saving_pressed() {
    chooseConfigValue(ConfigGroup::PowerSaving, &MachineConfig::setEnergySave,
                      !config->energySave());
}
