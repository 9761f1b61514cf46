// The Config tab's language and currency pages: a button per machine language and per currency.
#include "configlooks.h"
#include "mainwindow.h"

#include <machineconfig.h>

// The machine's language and currency only: the editor's own language, currency and prices
// belong to the settings panel.
void MainWindow::connectConfigIndexButtons() {
    for (const ConfigLooks::Button &row : ConfigLooks::buttons) {
        void (MachineConfig::*set)(int) = nullptr;
        if (row.group == ConfigGroup::Language)
            set = &MachineConfig::setLanguage;
        else if (row.group == ConfigGroup::Currency)
            set = &MachineConfig::setCurrency;
        else
            continue;
        connect(ui.get()->*row.button, &QPushButton::pressed, this,
                [this, group = row.group, set, value = row.value] {
                    chooseConfigValue(group, set, value);
                });
    }
}
