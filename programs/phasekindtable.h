// The five kinds of library phase: their phase type, their pictures, their buttons on the Phases
// tab and the values a new phase of each kind starts with.
#pragma once

#include <QString>

#include <array>

class MainWindowForm;
class Phase;
class QPushButton;

// The path and the name of a library phase that has no file yet.
inline QString newPhaseMarker() {
    return QStringLiteral("NEW_PHASE");
}

struct PhaseKind
{
    int phaseType;
    // N of the pictures botonTipoFaseN_1.png (off) and botonTipoFaseN_2.png (on).
    int imageNumber;
    // The library filter button and the new-phase pop-up's button of the kind.
    QPushButton *MainWindowForm::*filterButton;
    QPushButton *MainWindowForm::*newPhaseButton;
};

namespace PhaseKindTable {

// In the order of the buttons: filter button K is kinds()[K - 1].
const std::array<PhaseKind, 5> &kinds();
// The kind of filter or pop-up button number 1 to 5; null for any other number.
const PhaseKind *kindOfButton(int number);

QString filterPicture(const PhaseKind &kind, bool on);
QString newPhasePicture(const PhaseKind &kind, bool on);

// A phase of the kind with its defaults, marked as having no file yet; the caller owns it.
Phase *newPhase(const PhaseKind &kind);

} // namespace PhaseKindTable
