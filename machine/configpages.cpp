// The Config tab's page list: which page each row shows, and the rows that need automatic mode.
#include "configlooks.h"
#include "mainwindow.h"
#include "mainwindowform.h"

#include <machineconfig.h>

#include <iterator>

namespace {

constexpr int automaticMode = 2;
constexpr int oplMode = 1;
constexpr int hudRow = 8;

struct ConfigPage
{
    QFrame *MainWindowForm::*frame;
    const char *background;
    // The currency and payment pages only matter to a self-service machine.
    bool automaticOnly;
};

using F = MainWindowForm;

// By row of the list. The screen-items row depends on the mode: its page stands apart.
const ConfigPage pages[] = {
    {&F::operation_mode_frame,
     "background-image: url(:/Config/05Config/01/fondoConfiguracion01.png);", false},
    {&F::language_frame, "background-image: url(:/Config/05Config/03/fondoConfig03.png);", false},
    {&F::date_time_format_frame, "background-image: url(:/Config/05Config/04/fondoConfig04.png);",
     false},
    {&F::measurement_units_frame, "background-image: url(:/Config/05Config/05/fondoConfig05.png);",
     false},
    {&F::currency_frame, "background-image: url(:/Config/05Config/06/fondoConfig06.png);", true},
    {&F::pay_mode_frame, "background-image: url(:/Config/05Config/07/fondoConfig07.png);", true},
    {&F::water_saving_frame, "background-image: url(:/Config/05Config/08/fondoConfig08.png);",
     false},
    {&F::thermal_shutdown_frame, "background-image: url(:/Config/05Config/09/fondoConfig09.png);",
     false},
    {nullptr, nullptr, false},
    {&F::buzzer_frame, "background-image: url(:/Config/05Config/11/fondoConfig11.png);", false},
};

constexpr int pageCount = int(std::size(pages));

// Every frame that takes the tab's page place, the two pop-ups included.
QFrame *MainWindowForm::*const pageFrames[] = {
    &F::operation_mode_frame,    &F::heating_type_frame,
    &F::language_frame,          &F::date_time_format_frame,
    &F::measurement_units_frame, &F::currency_frame,
    &F::pay_mode_frame,          &F::water_saving_frame,
    &F::thermal_shutdown_frame,  &F::hud_frame,
    &F::hud_auto_frame,          &F::buzzer_frame,
    &F::hud_id_edit_frame,       &F::hud_text_edit_frame,
};

} // namespace

QFrame *MainWindow::configPage(int row) const {
    if (row < 0 || row >= pageCount)
        return nullptr;
    if (row == hudRow)
        return config->mode() == oplMode ? ui->hud_frame : ui->hud_auto_frame;
    return ui.get()->*pages[row].frame;
}

QString MainWindow::configPageBackground(int row) const {
    if (row < 0 || row >= pageCount)
        return QString();
    if (row == hudRow)
        return config->mode() == oplMode
            ? QStringLiteral("background-image: url(:/Config/05Config/10/fondoConfig10OPL.png);")
            : QStringLiteral("background-image: url(:/Config/05Config/10/fondoConfig10auto.png);");
    return QLatin1String(pages[row].background);
}

void MainWindow::showConfigPage(QFrame *page, const QString &panelBackground) {
    for (QFrame *MainWindowForm::*frame : pageFrames)
        (ui.get()->*frame)->setVisible(ui.get()->*frame == page);
    ConfigLooks::restyle(
        ui->background_frame,
        QStringLiteral("background-image: url(:/Config/05Config/fondoConfiguracion.png);"));
    ConfigLooks::restyle(ui->background_frame_2, panelBackground);
}

void MainWindow::on_listWidget_Config_Washer_pressed(const QModelIndex &index) {
    if (config->path().isEmpty())
        return;
    const int row = index.row();
    QFrame *page = configPage(row);
    if (!page)
        return;
    if (pages[row].automaticOnly && config->mode() != automaticMode) {
        ui->listWidget_Config_Washer->setCurrentRow(state.configListRow);
        return;
    }
    showConfigPage(page, configPageBackground(row));
    // A refused row returns to the last page that every mode offers.
    if (!pages[row].automaticOnly)
        state.configListRow = row;
}
