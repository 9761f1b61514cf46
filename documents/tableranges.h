#pragma once

// Numbers that a document keeps as the file gave them but that index a table of the editor.
// Whoever looks one up checks it against its range first.
struct TableRange
{
    int first;
    int last;
    constexpr bool contains(int value) const { return value >= first && value <= last; }
};

namespace TableRanges {

// Settings::language: the application's own languages.
constexpr TableRange AppLanguage {0, 6};
// Settings::currency and MachineConfig::currency.
constexpr TableRange Currency {0, 77};
// MachineConfig::language: the languages of the machine's screen.
constexpr TableRange ConfigLanguage {0, 33};
// PricePlan::daysOfWeek, Monday to Sunday.
constexpr TableRange WeekDay {1, 7};
// PricePlan::programs: the machine's program numbers.
constexpr TableRange PlanProgram {1, 6};

} // namespace TableRanges
