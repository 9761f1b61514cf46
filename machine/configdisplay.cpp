// The Config tab's refill from the configuration, and the looks of its value buttons.
#include "configlooks.h"
#include "mainwindow.h"
#include "mainwindowform.h"

#include <machineconfig.h>
#include <tableranges.h>

#include <QListWidget>

#include <optional>

namespace {

// A screen item and its groups on the two screen-items pages; a page without the item has none.
struct ScreenItem
{
    // Whether the item shows, read from the configuration. The same answer sets the item's groups
    // on both pages.
    bool (*visible)(const MachineConfig &);
    // Group of the item's buttons on the opl page; empty when that page has no such item.
    std::optional<ConfigGroup> opl;
    std::optional<ConfigGroup> automatic;
};

using G = ConfigGroup;

// Walked by paint_Config_file: each present group gets the item's visibility as its value, so true
// lights the button of value 1 and false the one of value 0.
const ScreenItem screenItems[] = {
    {[](const MachineConfig &c) { return c.standbyIdVisible(); }, G::OplStandbyId,
     G::AutoStandbyId},
    {[](const MachineConfig &c) { return c.standbyDateVisible(); }, G::OplStandbyDate,
     G::AutoStandbyDate},
    {[](const MachineConfig &c) { return c.standbyLogoVisible(); }, G::OplStandbyLogo,
     G::AutoStandbyLogo},
    // The welcome text has no flag: it shows whenever there is one.
    {[](const MachineConfig &c) { return !c.displayText().isEmpty(); }, G::OplWelcomeText,
     G::AutoWelcomeText},
    {[](const MachineConfig &c) { return c.mainTimeVisible(); }, G::OplMainTime, G::AutoMainTime},
    {[](const MachineConfig &c) { return c.mainLoadVisible(); }, G::OplMainLoad, std::nullopt},
    {[](const MachineConfig &c) { return c.mainConfigVisible(); }, G::OplMainConfig, std::nullopt},
    {[](const MachineConfig &c) { return c.mainIdVisible(); }, std::nullopt, G::AutoMainId},
    {[](const MachineConfig &c) { return c.exeTimeVisible(); }, G::OplExeTime, G::AutoExeTime},
    {[](const MachineConfig &c) { return c.exeRemainingTimeVisible(); }, G::OplExeRemainingTime,
     G::AutoExeRemainingTime},
    {[](const MachineConfig &c) { return c.exeStopVisible(); }, G::OplExeStop, G::AutoExeStop},
    {[](const MachineConfig &c) { return c.exePauseVisible(); }, G::OplExePause, std::nullopt},
    {[](const MachineConfig &c) { return c.exeSubmenuVisible(); }, G::OplExeSubmenu, std::nullopt},
    {[](const MachineConfig &c) { return c.exeControlsVisible(); }, G::OplExeControls,
     std::nullopt},
    {[](const MachineConfig &c) { return c.exeIdVisible(); }, std::nullopt, G::AutoExeId},
};

// Two-button groups show their second button for any value but the first one's.
int firstOrSecond(int value, int first, int second) {
    // With 12 and 24: 12 gives 12, while 24, 0 or 36 all give 24.
    return value == first ? first : second;
}

} // namespace

// Scans the whole button table. Within group, the row whose value equals value gets the selected
// look and the others get the unselected one, so a value that no row has leaves the whole group
// unselected.
void MainWindow::setConfigGroupLook(ConfigGroup group, int value) {
    for (const ConfigLooks::Button &row : ConfigLooks::buttons) {
        if (row.group == group)
            restyle(ui.get()->*row.button,
                    QLatin1String(row.value == value ? row.look->selected : row.look->unselected));
    }
}

void MainWindow::unselectConfigGroup(ConfigGroup group) {
    for (const ConfigLooks::Button &row : ConfigLooks::buttons) {
        if (row.group == group)
            restyle(ui.get()->*row.button, QLatin1String(row.look->unselected));
    }
}

// Only the language group changes; every other group keeps its look.
void MainWindow::reset_config_buttons_language() {
    unselectConfigGroup(ConfigGroup::Language);
}

void MainWindow::reset_config_buttons_currency() {
    unselectConfigGroup(ConfigGroup::Currency);
}

// Every button starts unselected, so a group the refill skips, such as a language outside its
// range, shows no earlier selection.
void MainWindow::cleanConfigPaints() {
    for (const ConfigLooks::Button &row : ConfigLooks::buttons)
        restyle(ui.get()->*row.button, QLatin1String(row.look->unselected));
}

void MainWindow::paint_Config_file() {
    // Held until the refill returns; the texts set below fire the editors' change signals.
    const FillGuard guard(this);
    cleanConfigPaints();

    const QString path = config->path();
    // "x/a.cfg" shows as "a.cfg". A path without a slash, like the new-config marker, shows whole,
    // because lastIndexOf gives -1 and mid(0) is the full text.
    ui->label_config_name->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    ui->commentsConfig->setPlainText(config->comments());

    // The first row shows as selected; the current row, which a refused row returns to, stays.
    QListWidget *list = ui->listWidget_Config_Washer;
    restyle(list, QLatin1String(ConfigLooks::listLook));
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // The operation-mode page and the first background go with row 0, the row just selected.
    showConfigPage(ui->operation_mode_frame, configPageBackground(0));

    // Mode 1 lights the opl button; any other mode lights the auto button.
    setConfigGroupLook(G::OperationMode, firstOrSecond(config->mode(), 1, 2));
    // The value is passed as read: only 1, 2 and 3 have buttons, and any other value lights none.
    setConfigGroupLook(G::HeatingType, config->warmingType());
    // A number outside its table (a file edited by hand) selects no button and stays as read.
    if (TableRanges::ConfigLanguage.contains(config->language()))
        setConfigGroupLook(G::Language, config->language());
    setConfigGroupLook(G::DateFormat, config->dateFormat());
    setConfigGroupLook(G::HourFormat, firstOrSecond(config->hourFormat(), 12, 24));
    setConfigGroupLook(G::TemperatureUnit, firstOrSecond(config->tempUnit(), 1, 2));
    setConfigGroupLook(G::WeightUnit, firstOrSecond(config->weightUnit(), 1, 2));
    setConfigGroupLook(G::LengthUnit, firstOrSecond(config->lengthUnit(), 1, 2));
    if (TableRanges::Currency.contains(config->currency()))
        setConfigGroupLook(G::Currency, config->currency());
    setConfigGroupLook(G::PayMode, config->payMode());
    setConfigGroupLook(G::WaterSaving, config->waterSave());
    // The bool converts to 0 or 1, which are the off and on values.
    setConfigGroupLook(G::ThermalShutdown, config->thermalShutdown());
    setConfigGroupLook(G::Buzzer, config->buzzerActive());
    for (const ScreenItem &item : screenItems) {
        const bool visible = item.visible(*config);
        if (item.opl)
            setConfigGroupLook(*item.opl, visible);
        if (item.automatic)
            setConfigGroupLook(*item.automatic, visible);
    }
    // A single-button group of value 1: true selects it, and false leaves it unselected.
    setConfigGroupLook(G::AutomaticShutdown, config->autoOff());
    setConfigGroupLook(G::PowerSaving, config->energySave());

    ui->config_id_edit_input->setValue(config->id());
    // The welcome editor is filled last, still under the guard.
    fillWelcomeTextEditor();
}

void MainWindow::showWelcomeCharactersLeft() {
    // The translated text starts with a blank, so the count is followed by two blanks, as in "5
    // characters remaining".
    ui->label_remaining_characters->setText(QString::number(state.welcomeCharactersLeft)
                                            + QLatin1Char(' ') + tr(" characters remaining"));
}
