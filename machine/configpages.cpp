// The Config tab's page list: which page each row shows, and the rows that need automatic mode.
#include "configlooks.h"
#include "mainwindow.h"
#include "mainwindowform.h"
#include "tabbackgrounds.h"

#include <machineconfig.h>

#include <iterator>

namespace {

constexpr int automaticMode = 2;
constexpr int oplMode = 1;
constexpr int hudRow = 8;

struct ConfigPage
{
    QFrame *MainWindowForm::*frame;
    // The currency and payment pages only matter to a self-service machine.
    bool automaticOnly;
};

using F = MainWindowForm;

// By row of the list. The screen-items row depends on the mode: its page stands apart.
const ConfigPage pages[] = {
    {&F::operation_mode_frame, false},
    {&F::language_frame, false},
    {&F::date_time_format_frame, false},
    {&F::measurement_units_frame, false},
    {&F::currency_frame, true},
    {&F::pay_mode_frame, true},
    {&F::water_saving_frame, false},
    {&F::thermal_shutdown_frame, false},
    {nullptr, false},
    {&F::buzzer_frame, false},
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
    return TabBackgrounds::configPage(row, config->mode());
}

void MainWindow::configTabBackgrounds(QString *window, QString *panel) const {
    // A pop-up keeps its own pictures: the page's would leave it without its box.
    if (!ui->hud_id_edit_frame->isHidden()) {
        *window = TabBackgrounds::configPopup();
        *panel = TabBackgrounds::configIdPopup();
        return;
    }
    if (!ui->hud_text_edit_frame->isHidden()) {
        *window = TabBackgrounds::configPopup();
        *panel = TabBackgrounds::configWelcomeTextPopup();
        return;
    }
    // The page on show, not the list's current row: a refill or a refused row can leave the
    // two apart.
    *window = TabBackgrounds::config();
    for (int row = 0; row < pageCount; ++row) {
        if (row == hudRow) {
            if (!ui->hud_frame->isHidden())
                *panel = TabBackgrounds::configPage(row, oplMode);
            else if (!ui->hud_auto_frame->isHidden())
                *panel = TabBackgrounds::configPage(row, automaticMode);
        } else if (!(ui.get()->*pages[row].frame)->isHidden()) {
            *panel = TabBackgrounds::configPage(row, config->mode());
        }
    }
}

void MainWindow::showConfigPage(QFrame *page, const QString &panelBackground) {
    for (QFrame *MainWindowForm::*frame : pageFrames)
        (ui.get()->*frame)->setVisible(ui.get()->*frame == page);
    restyle(ui->background_frame, TabBackgrounds::config());
    restyle(ui->background_frame_2, panelBackground);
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
