// Tab switching: which pictures lie behind each tab.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "tabbackgrounds.h"

#include <historicalrecord.h>
#include <phase.h>
#include <phaselibrary.h>
#include <priceplan.h>
#include <program.h>
#include <programliterals.h>

namespace {

// The phase at a list's current row; null when no row is current or the row names no phase.
Phase *phaseAtRow(const QList<Phase *> &phases, int row) {
    // For example, a current row of -1, or row 3 in a list of three phases, gives nullptr.
    return row >= 0 && row < phases.size() ? phases.at(row) : nullptr;
}

} // namespace

// Tab indexes 0 to 5 become currentTab 1 to 6; for example, index 2 is tab 3, RABC. Other indexes
// are ignored and leave currentTab as it was.
void MainWindow::programTabsClicked(int index) {
    if (index < 0 || index > 5)
        return;
    state.currentTab = index + 1;
    setTabBackgrounds(true);
}

// Works out both pictures for the current tab and sets each one only where it changed. A picture
// no case chooses stays an empty QString, which clears that frame's style sheet.
void MainWindow::setTabBackgrounds(bool tabSwitched) {
    QString window;
    QString panel;
    switch (state.currentTab) {
    case 1: {
        window = TabBackgrounds::programs();
        if (const Phase *phase = phaseAtRow(program->phases(), ui->listWidget->currentRow())) {
            // Spin phases get the spin panel, and any other type except NotExisting gets the
            // washing panel. No current phase, or a NotExisting one, leaves the panel empty.
            if (phase->phaseType() == PhaseType::Spin)
                panel = TabBackgrounds::spinPanel();
            else if (phase->phaseType() != PhaseType::NotExisting)
                panel = TabBackgrounds::washingPanel();
        }
        break;
    }
    case 2: {
        window = TabBackgrounds::phases();
        // The create-phase button takes precedence over a selected library phase. The frames below
        // are hidden only on a tab switch, so a repaint with tabSwitched false leaves them as they
        // are.
        if (ui->buttonCreatePhase->isChecked()) {
            panel = TabBackgrounds::newPhasePopup();
        } else if (const Phase *phase = selectedLibraryPhase()) {
            panel = phase->phaseType() == PhaseType::Spin ? TabBackgrounds::spinPanel()
                                                          : TabBackgrounds::washingPanel();
        } else if (tabSwitched && ui->listWidgetPhaseLibrary->count() > 0) {
            // Rows but none chosen: nothing of a phase may stay on screen.
            ui->label_phase_name->hide();
            ui->frame_create_new->hide();
            ui->frame_spinning_phases->hide();
            ui->frame_washing_phases->hide();
        }
        break;
    }
    case 3:
        window = TabBackgrounds::rabc();
        break;
    case 4:
        // The page-3 picture needs both a loaded history and historicalPage 3; anything else gets
        // the plain picture.
        window = !historical->path().isEmpty() && state.historicalPage == 3
            ? TabBackgrounds::historicalPage3()
            : TabBackgrounds::historical();
        break;
    case 5:
        // The Config tab fills the window and panel pictures through the pointers.
        configTabBackgrounds(&window, &panel);
        break;
    case 6:
        window = pricePlan->path().isEmpty() ? TabBackgrounds::pricePlanEmpty()
                                             : TabBackgrounds::pricePlanLoaded();
        break;
    default:
        // An unknown tab returns before restyling, so both frames keep what they had.
        return;
    }
    // restyle skips an unchanged sheet, which avoids repolishing the whole window when switching
    // between tabs that share a picture.
    restyle(ui->background_frame, window);
    restyle(ui->background_frame_2, panel);
}
