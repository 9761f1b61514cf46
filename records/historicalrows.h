// The counters of the statistics in the order in which the Historical tab and its print list
// them, with their texts (keys of the window's catalogue, translated where they are used).
#pragma once

#include <historicalcounters.h>

#include <QChar>
#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>

#include <array>

namespace HistoricalRows {

using Counter = int (HistoricalCounters::*)() const;

// One labelled counter: a text key and the getter that reads its value from a counter block. The
// getter is called as (block.*counter)(), once for the partial block and once for the total block.
struct Row
{
    // A string literal marked for the "MainWindow" translation context. MainWindow's tr() finds it
    // there at the point of use. The pointer refers to static storage, so nothing frees it.
    const char *text;
    // A pointer to a const getter that returns int. Any HistoricalCounters member with that
    // signature can be listed.
    Counter counter;
};

// The error codes E1 to E30: description on the tab, line of the print.
struct ErrorCode
{
    // The text shown in the tab's error-code table, next to the code label that the table derives
    // from the row.
    const char *description;
    // The whole line lead-in of the print; the count and " times." are appended after it. The E1
    // entry begins with a line end that opens the section.
    const char *printed;
    // The same counter feeds both the tab's partial and total columns and the print's single total
    // line.
    Counter counter;
};

// The tab shows the two dose 2 water counters after dose 14.
inline const std::array<Row, 38> shownOutputs = {{
    {QT_TRANSLATE_NOOP("MainWindow", "Output hot water"), &HistoricalCounters::outputHotWater},
    {QT_TRANSLATE_NOOP("MainWindow", "Output cold water"), &HistoricalCounters::outputColdWater},
    {QT_TRANSLATE_NOOP("MainWindow", "Output aux water"), &HistoricalCounters::outputAuxWater},
    {QT_TRANSLATE_NOOP("MainWindow", "Output drain valve 1"), &HistoricalCounters::outputDrain1},
    {QT_TRANSLATE_NOOP("MainWindow", "Output drain valve 2"), &HistoricalCounters::outputDrain2},
    {QT_TRANSLATE_NOOP("MainWindow", "Output warming"), &HistoricalCounters::outputWarming},
    {QT_TRANSLATE_NOOP("MainWindow", "Output variator move"),
     &HistoricalCounters::outputVariatorMove},
    {QT_TRANSLATE_NOOP("MainWindow", "Output variator direction"),
     &HistoricalCounters::outputVariatorDirection},
    {QT_TRANSLATE_NOOP("MainWindow", "Output lock door 1"), &HistoricalCounters::outputLockDoor1},
    {QT_TRANSLATE_NOOP("MainWindow", "Output unlock door 1"),
     &HistoricalCounters::outputUnlockDoor1},
    {QT_TRANSLATE_NOOP("MainWindow", "Output lock door 2"), &HistoricalCounters::outputLockDoor2},
    {QT_TRANSLATE_NOOP("MainWindow", "Output unlock door 2"),
     &HistoricalCounters::outputUnlockDoor2},
    {QT_TRANSLATE_NOOP("MainWindow", "Output active machine"),
     &HistoricalCounters::outputActiveMachine},
    {QT_TRANSLATE_NOOP("MainWindow", "Output coin"), &HistoricalCounters::outputCoin},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 1"), &HistoricalCounters::outputDose1},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 2"), &HistoricalCounters::outputDose2},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 3"), &HistoricalCounters::outputDose3},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 4"), &HistoricalCounters::outputDose4},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 5"), &HistoricalCounters::outputDose5},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 6"), &HistoricalCounters::outputDose6},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 7"), &HistoricalCounters::outputDose7},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 8"), &HistoricalCounters::outputDose8},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 9"), &HistoricalCounters::outputDose9},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 10"), &HistoricalCounters::outputDose10},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 11"), &HistoricalCounters::outputDose11},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 12"), &HistoricalCounters::outputDose12},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 13"), &HistoricalCounters::outputDose13},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 14"), &HistoricalCounters::outputDose14},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 2 hot water"),
     &HistoricalCounters::outputDose2HotWater},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 2 cold water"),
     &HistoricalCounters::outputDose2ColdWater},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T1 fill"), &HistoricalCounters::outputT1Fill},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T1 drain"), &HistoricalCounters::outputT1Drain},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T2 fill"), &HistoricalCounters::outputT2Fill},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T2 drain"), &HistoricalCounters::outputT2Drain},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T3 fill"), &HistoricalCounters::outputT3Fill},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T3 drain"), &HistoricalCounters::outputT3Drain},
    {QT_TRANSLATE_NOOP("MainWindow", "Output inflate front"),
     &HistoricalCounters::outputInflateFront},
    {QT_TRANSLATE_NOOP("MainWindow", "Output inflate back"),
     &HistoricalCounters::outputInflateBack},
}};

// The print keeps dose 2 with its water counters, cold water first.
inline const std::array<Row, 38> printedOutputs = {{
    {QT_TRANSLATE_NOOP("MainWindow", "Output hot water: "), &HistoricalCounters::outputHotWater},
    {QT_TRANSLATE_NOOP("MainWindow", "Output cold water: "), &HistoricalCounters::outputColdWater},
    {QT_TRANSLATE_NOOP("MainWindow", "Output auxiliary water: "),
     &HistoricalCounters::outputAuxWater},
    {QT_TRANSLATE_NOOP("MainWindow", "Output draining water 1: "),
     &HistoricalCounters::outputDrain1},
    {QT_TRANSLATE_NOOP("MainWindow", "Output draining water 2: "),
     &HistoricalCounters::outputDrain2},
    {QT_TRANSLATE_NOOP("MainWindow", "Output warming: "), &HistoricalCounters::outputWarming},
    {QT_TRANSLATE_NOOP("MainWindow", "Output variator: "), &HistoricalCounters::outputVariatorMove},
    {QT_TRANSLATE_NOOP("MainWindow", "Output variator direction: "),
     &HistoricalCounters::outputVariatorDirection},
    {QT_TRANSLATE_NOOP("MainWindow", "Output lock door: "), &HistoricalCounters::outputLockDoor1},
    {QT_TRANSLATE_NOOP("MainWindow", "Output unlock door: "),
     &HistoricalCounters::outputUnlockDoor1},
    {QT_TRANSLATE_NOOP("MainWindow", "Output lock door 2: "), &HistoricalCounters::outputLockDoor2},
    {QT_TRANSLATE_NOOP("MainWindow", "Output unlock door 2: "),
     &HistoricalCounters::outputUnlockDoor2},
    {QT_TRANSLATE_NOOP("MainWindow", "Output active machine: "),
     &HistoricalCounters::outputActiveMachine},
    {QT_TRANSLATE_NOOP("MainWindow", "Output coin: "), &HistoricalCounters::outputCoin},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 1: "), &HistoricalCounters::outputDose1},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 2: "), &HistoricalCounters::outputDose2},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 2 cold water: "),
     &HistoricalCounters::outputDose2ColdWater},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 2 hot water: "),
     &HistoricalCounters::outputDose2HotWater},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 3: "), &HistoricalCounters::outputDose3},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 4: "), &HistoricalCounters::outputDose4},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 5: "), &HistoricalCounters::outputDose5},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 6: "), &HistoricalCounters::outputDose6},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 7: "), &HistoricalCounters::outputDose7},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 8: "), &HistoricalCounters::outputDose8},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 9: "), &HistoricalCounters::outputDose9},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 10: "), &HistoricalCounters::outputDose10},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 11: "), &HistoricalCounters::outputDose11},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 12: "), &HistoricalCounters::outputDose12},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 13: "), &HistoricalCounters::outputDose13},
    {QT_TRANSLATE_NOOP("MainWindow", "Output dose 14: "), &HistoricalCounters::outputDose14},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T1 fill: "), &HistoricalCounters::outputT1Fill},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T1 drain: "), &HistoricalCounters::outputT1Drain},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T2 fill: "), &HistoricalCounters::outputT2Fill},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T2 drain: "), &HistoricalCounters::outputT2Drain},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T3 fill: "), &HistoricalCounters::outputT3Fill},
    {QT_TRANSLATE_NOOP("MainWindow", "Output T3 drain: "), &HistoricalCounters::outputT3Drain},
    {QT_TRANSLATE_NOOP("MainWindow", "Output basculation front: "),
     &HistoricalCounters::outputInflateFront},
    {QT_TRANSLATE_NOOP("MainWindow", "Output basculation back: "),
     &HistoricalCounters::outputInflateBack},
}};

// Code n is entry n - 1. The first printed line opens the section with an empty line.
inline const std::array<ErrorCode, 30> errorCodes = {{
    {QT_TRANSLATE_NOOP("MainWindow", "Power failure error"),
     QT_TRANSLATE_NOOP("MainWindow", "\nError E1 registered "), &HistoricalCounters::e1},
    {QT_TRANSLATE_NOOP("MainWindow", "Door locking error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E2 registered "), &HistoricalCounters::e2},
    {QT_TRANSLATE_NOOP("MainWindow", "Drain error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E3 registered "), &HistoricalCounters::e3},
    {QT_TRANSLATE_NOOP("MainWindow", "Max water level error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E4 registered "), &HistoricalCounters::e4},
    {QT_TRANSLATE_NOOP("MainWindow", "Fill error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E5 registered "), &HistoricalCounters::e5},
    {QT_TRANSLATE_NOOP("MainWindow", "Warming error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E6 registered "), &HistoricalCounters::e6},
    {QT_TRANSLATE_NOOP("MainWindow", "Maximum temp exceeded error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E7 registered "), &HistoricalCounters::e7},
    {QT_TRANSLATE_NOOP("MainWindow", "No movement error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E8 registered "), &HistoricalCounters::e8},
    {QT_TRANSLATE_NOOP("MainWindow", "Unbalance error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E9 registered "), &HistoricalCounters::e9},
    {QT_TRANSLATE_NOOP("MainWindow", "Max unbalance error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E10 registered "), &HistoricalCounters::e10},
    {QT_TRANSLATE_NOOP("MainWindow", "Warm clothes error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E11 registered "), &HistoricalCounters::e11},
    {QT_TRANSLATE_NOOP("MainWindow", "Door unlocking error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E12 registered "), &HistoricalCounters::e12},
    {QT_TRANSLATE_NOOP("MainWindow", "Model error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E13 registered "), &HistoricalCounters::e13},
    {QT_TRANSLATE_NOOP("MainWindow", "Basculation error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E14 registered "), &HistoricalCounters::e14},
    {QT_TRANSLATE_NOOP("MainWindow", "Front inflation error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E15 registered "), &HistoricalCounters::e15},
    {QT_TRANSLATE_NOOP("MainWindow", "Back inflation error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E16 registered "), &HistoricalCounters::e16},
    {QT_TRANSLATE_NOOP("MainWindow", "T1 full error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E17 registered "), &HistoricalCounters::e17},
    {QT_TRANSLATE_NOOP("MainWindow", "T1 empty error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E18 registered "), &HistoricalCounters::e18},
    {QT_TRANSLATE_NOOP("MainWindow", "T2 full error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E19 registered "), &HistoricalCounters::e19},
    {QT_TRANSLATE_NOOP("MainWindow", "T2 empty error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E20 registered "), &HistoricalCounters::e20},
    {QT_TRANSLATE_NOOP("MainWindow", "T3 full error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E21 registered "), &HistoricalCounters::e21},
    {QT_TRANSLATE_NOOP("MainWindow", "T3 empty error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E22 registered "), &HistoricalCounters::e22},
    {QT_TRANSLATE_NOOP("MainWindow", "Weight error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E23 registered "), &HistoricalCounters::e23},
    {QT_TRANSLATE_NOOP("MainWindow", "Transfer error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E24 registered "), &HistoricalCounters::e24},
    {QT_TRANSLATE_NOOP("MainWindow", "Auxiliary board comm error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E25 registered "), &HistoricalCounters::e25},
    {QT_TRANSLATE_NOOP("MainWindow", "Thermal motor error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E26 registered "), &HistoricalCounters::e26},
    {QT_TRANSLATE_NOOP("MainWindow", "NTC out of range error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E27 registered "), &HistoricalCounters::e27},
    {QT_TRANSLATE_NOOP("MainWindow", "Pressure sensor error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E28 registered "), &HistoricalCounters::e28},
    {QT_TRANSLATE_NOOP("MainWindow", "Positioning error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E29 registered "), &HistoricalCounters::e29},
    {QT_TRANSLATE_NOOP("MainWindow", "Internal door error"),
     QT_TRANSLATE_NOOP("MainWindow", "Error E30 registered "), &HistoricalCounters::e30},
}};

// A statistics file may lack a block; its counters then read as 0.
inline const HistoricalCounters &countersOrZeros(const HistoricalCounters *block) {
    // A default-constructed block, created once and kept for the life of the program. A reference
    // to it therefore stays valid after the call returns.
    static const HistoricalCounters zeros;
    // A null block yields the zeros block. Otherwise the reference points into the given block and
    // is valid only as long as that block lives.
    return block ? *block : zeros;
}

// An invalid date or time gives the empty text.
inline QString dateText(const QDate &date) {
    // Year, month and day with zero padding, separated by slashes. QDate::toString gives an empty
    // string for an invalid date, which leaves the cell or line blank.
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

// Hours are in 24-hour form with zero padding: a time of 9:05:07 gives "09:05:07". An invalid time
// gives an empty string.
inline QString timeText(const QTime &time) {
    return time.toString(QStringLiteral("hh:mm:ss"));
}

// " °C" or " °F", the same in every language.
inline QString temperatureUnit(bool celsius) {
    // The degree sign is built from its code point, so it does not depend on the source file's
    // encoding. The text starts with a blank, so callers append it straight after the number.
    return QLatin1Char(' ') + QChar(0x00B0) + QLatin1Char(celsius ? 'C' : 'F');
}

} // namespace HistoricalRows
