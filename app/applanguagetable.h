#pragma once

#include <tableranges.h>

#include <QString>

// The seven languages of the editor, by the index the settings store.
namespace AppLanguageTable {

constexpr int count = 7;
static_assert(TableRanges::AppLanguage.first == 0 && TableRanges::AppLanguage.last == count - 1,
              "the settings accept exactly the indices of this table");

// The catalogue under ":/Languages"; English for an index without a row.
inline QString catalogue(int index) {
    static const char *const names[count] = {"velmora_es", "velmora_en", "velmora_fr", "velmora_de",
                                             "velmora_it", "velmora_pt", "velmora_ru"};
    return QString::fromLatin1(index >= 0 && index < count ? names[index] : names[1]);
}

} // namespace AppLanguageTable
