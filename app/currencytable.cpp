/*
 * Maps each currency index to a fixed row holding its lower-case code, price sign, money value per
 * coin pulse and button cell in the currency grid. Every index lookup goes through find, which
 * checks the range with contains, so an index without a row gives an empty text, no value or 0 and
 * never reads past the array. indexOfCode is the one lookup by code: a linear scan over the same
 * rows. The static asserts tie the row count and the accepted index range to count when the code
 * is built.
 */
#include "currencytable.h"

#include <tableranges.h>

#include <iterator>

namespace {

struct Row
{
    // Compared exactly by indexOfCode, so an upper-case code such as "USD" finds no row.
    const char *code;
    const char16_t *symbol;
    // Returned by coinValue as it stands; for example index 26, "eur", gives 0.5.
    double coinValue;
    // Grid cell counted from 1, so the 0 that panelRow and panelColumn return for a missing row is
    // never a real cell.
    int panelRow;
    int panelColumn;
};

// Index order. The grid places of the buttons follow neither this order nor the alphabet.
// The Arabic-script signs start with five blanks so that they stand clear of the price.
constexpr Row rows[] = {
    {"tok", u"$", 1, 3, 3},
    {"kwd", u"KD", 0.05, 4, 2},
    {"omr", u"     \uFDFC", 0.05, 4, 3},
    {"azn", u"m", 0.1, 4, 1},
    {"bgn", u"\u043B", 0.1, 5, 1},
    {"bhd", u"BHD", 0.1, 6, 1},
    {"cny", u"\u00A5", 0.1, 7, 1},
    {"fjd", u"FJ$", 0.1, 8, 1},
    {"myr", u"RM", 0.1, 9, 1},
    {"pab", u"B", 0.1, 10, 1},
    {"sgd", u"S$", 0.1, 11, 1},
    {"ars", u"$", 0.25, 12, 1},
    {"bmd", u"BD$", 0.25, 1, 2},
    {"brl", u"R$", 0.25, 2, 2},
    {"cad", u"C$", 0.25, 3, 2},
    {"egp", u"\u00A3", 0.25, 5, 2},
    {"etb", u"Br", 0.25, 6, 2},
    {"gtq", u"Q", 0.25, 7, 2},
    {"kyd", u"$", 0.25, 8, 2},
    {"sar", u"     \uFDFC", 0.25, 9, 2},
    {"svc", u"$", 0.25, 10, 2},
    {"try", u"YTL", 0.25, 11, 2},
    {"usd", u"$", 0.25, 2, 1},
    {"aed", u"     \u062F.\u0625", 0.5, 12, 2},
    {"bob", u"Bs", 0.5, 1, 3},
    {"eek", u"EEK", 0.5, 2, 3},
    {"eur", u"\u20AC", 0.5, 1, 1},
    {"gbp", u"\u00A3", 0.5, 3, 1},
    {"gel", u"GEL", 0.5, 5, 3},
    {"ghs", u"GHS", 0.5, 6, 3},
    {"hrk", u"kn", 0.5, 7, 3},
    {"nzd", u"$", 0.5, 8, 3},
    {"qar", u"     \uFDFC", 0.5, 9, 3},
    {"uah", u"$", 0.5, 10, 3},
    {"bam", u"KM", 1, 11, 3},
    {"bdt", u"Tk", 1, 12, 3},
    {"chf", u"CHF", 1, 1, 4},
    {"dop", u"RD$", 1, 2, 4},
    {"hkd", u"HK$", 1, 3, 4},
    {"ils", u"NIS", 1, 4, 4},
    {"inr", u"Rs.", 1, 5, 4},
    {"lkr", u"Rs", 1, 6, 4},
    {"mad", u"     .\u062F.\u0645", 1, 7, 4},
    {"mkd", u"MKD", 1, 8, 4},
    {"pen", u"S/.", 1, 9, 4},
    {"php", u"$", 1, 10, 4},
    {"pln", u"z\u0142", 1, 11, 4},
    {"rub", u"\u0440\u0443\u0431", 1, 12, 4},
    {"sek", u"kr", 1, 1, 5},
    {"thb", u"\u0E3F", 1, 2, 5},
    {"tnd", u"TND", 1, 3, 5},
    {"uyu", u"$", 1, 4, 5},
    {"rsd", u"\u0414\u0438\u043D.", 1, 5, 5},
    {"zar", u"R", 1, 6, 5},
    {"aud", u"$", 1, 7, 5},
    {"czk", u"K\u010D", 5, 8, 5},
    {"dkk", u"kr", 5, 9, 5},
    {"kes", u"KSh", 5, 10, 5},
    {"mxn", u"$", 5, 11, 5},
    {"nok", u"kr", 5, 12, 5},
    {"ron", u"L", 5, 1, 6},
    {"dzd", u"DZD", 10, 2, 6},
    {"gyd", u"GY$", 10, 3, 6},
    {"huf", u"Ft", 10, 4, 6},
    {"isk", u"kr", 10, 5, 6},
    {"kzt", u"T", 10, 6, 6},
    {"twd", u"NT$", 10, 7, 6},
    {"clp", u"$", 10, 8, 6},
    {"crc", u"CRC", 50, 9, 6},
    {"irr", u"", 50, 10, 6},
    {"pyg", u"$", 50, 11, 6},
    {"xpf", u"F", 50, 12, 6},
    {"cop", u"$", 100, 13, 1},
    {"idr", u"Rp", 100, 13, 2},
    {"jpy", u"\u00A5", 100, 13, 3},
    {"krw", u"W", 100, 13, 4},
    {"ugx", u"Ush", 100, 13, 5},
    {"vef", u"Bs.", 100, 13, 6},
};

// Adding or removing a row without changing count stops the build.
static_assert(std::size(rows) == CurrencyTable::count, "one row per currency index");
static_assert(TableRanges::Currency.first == 0
                  && TableRanges::Currency.last == CurrencyTable::count - 1,
              "the documents accept exactly the indices of this table");

// Null for -1, for 78 or for any other index outside 0 to count - 1.
const Row *find(int index) {
    return CurrencyTable::contains(index) ? &rows[index] : nullptr;
}

} // namespace

namespace CurrencyTable {

bool contains(int index) {
    return index >= 0 && index < count;
}

QString code(int index) {
    const Row *row = find(index);
    return row ? QString::fromLatin1(row->code) : QString();
}

// Index 22 gives "usd", so its caption is "USD"; an index without a row stays empty.
QString caption(int index) {
    return code(index).toUpper();
}

// The first row whose code matches wins, and the match is case-sensitive.
int indexOfCode(const QString &code) {
    for (int i = 0; i < count; ++i) {
        if (code == QLatin1String(rows[i].code))
            return i;
    }
    return -1;
}

QString symbol(int index) {
    const Row *row = find(index);
    return row ? QString::fromUtf16(row->symbol) : QString();
}

// The optional keeps a missing row apart from a real coin value.
std::optional<double> coinValue(int index) {
    const Row *row = find(index);
    if (!row)
        return std::nullopt;
    return row->coinValue;
}

int panelRow(int index) {
    const Row *row = find(index);
    return row ? row->panelRow : 0;
}

int panelColumn(int index) {
    const Row *row = find(index);
    return row ? row->panelColumn : 0;
}

} // namespace CurrencyTable
