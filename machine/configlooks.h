#pragma once

#include "mainwindowform.h"
#include "tabbackgrounds.h"

#include <array>
#include <cstddef>

// The groups of the Config tab's value buttons. A group shows one stored value: pressing one of
// its buttons restyles only that group. A screen item has a group on each page that offers it.
enum class ConfigGroup {
    OperationMode,
    HeatingType,
    Language,
    DateFormat,
    HourFormat,
    TemperatureUnit,
    WeightUnit,
    LengthUnit,
    Currency,
    PayMode,
    WaterSaving,
    ThermalShutdown,
    Buzzer,
    // Screen items of the OPL page (hud_frame): on stands for 1, off for 0.
    OplStandbyId,
    OplStandbyDate,
    OplStandbyLogo,
    OplWelcomeText,
    OplMainTime,
    OplMainLoad,
    OplMainConfig,
    OplExeTime,
    OplExeRemainingTime,
    OplExeStop,
    OplExePause,
    OplExeSubmenu,
    OplExeControls,
    // Screen items of the automatic page (hud_auto_frame).
    AutoStandbyId,
    AutoStandbyDate,
    AutoStandbyLogo,
    AutoWelcomeText,
    AutoMainTime,
    AutoMainId,
    AutoExeTime,
    AutoExeRemainingTime,
    AutoExeStop,
    AutoExeId,
    // The two toggles of the OPL page: a single button standing for 1.
    AutomaticShutdown,
    PowerSaving,
};

namespace ConfigLooks {

// A button's two whole style sheets.
struct Look
{
    const char *unselected;
    const char *selected;
};

// One value button: the group it belongs to and the value it stands for.
struct Button
{
    QPushButton *MainWindowForm::*button;
    ConfigGroup group;
    int value;
    const Look *look;
};

constexpr std::size_t buttonCount = 186;

// Every value button of the tab, page by page; the language buttons by language index, the
// currency buttons by currency index.
extern const std::array<Button, buttonCount> buttons;

// The page list, with the selected row's look that the form's own style sheet lacks.
extern const char listLook[];

} // namespace ConfigLooks
