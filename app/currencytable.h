#pragma once

#include <QString>

#include <optional>

// The 78 currencies the editor knows. A currency is always held as its index; the settings and
// the machine configuration store that index, and every lookup by it goes through here.
namespace CurrencyTable {

constexpr int count = 78;

// False for an index that has no row (a file edited by hand).
bool contains(int index);

// Three lower-case letters; the suffix of the currency's button names. Empty without a row.
QString code(int index);
// The button caption: the code in upper case. Empty without a row.
QString caption(int index);
// The index of a code, -1 when no currency has it.
int indexOfCode(const QString &code);
// The sign shown beside a price; some are empty or start with blanks. Empty without a row.
QString symbol(int index);
// The money value of one coin pulse; nothing without a row.
std::optional<double> coinValue(int index);
// The button's cell in the 13 by 6 grid of the currency pages, counted from 1. 0 without a row.
int panelRow(int index);
int panelColumn(int index);

} // namespace CurrencyTable
