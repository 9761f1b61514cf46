/*
 * Implements the model and brand lookups and the conversion between MachineConfig's visibility
 * masks and its flags. Both tables are fixed arrays whose lengths are tied to the header's Last by
 * static_asserts, and each lookup offsets the index by First. unpackVisibility() reads each flag
 * from one bit of its mask, and packVisibility() rebuilds each mask from its flags alone.
 */
#include "machineconfig.h"

namespace {

// Slot i holds the model of index i + First, so reordering the literals changes which model every
// stored index names.
const char *const Models[]
    = {"QV-8",  "QV-11", "QV-14",   "QV-18",   "QV-25",   "QV-35",   "QV-45",
       "QV-60", "QV-80", "QV-120",  "QJ-8",    "QJ-11",   "QJ-14",   "QJ-18",
       "QJ-25", "QJ-35", "QK-8",    "QK-11",   "QK-14",   "QK-18",   "QK-25",
       "QK-35", "QK-60", "KHYT-16", "KHYT-22", "KHYT-35", "KHYT-50", "KHYT-66"};

const char *const Trademarks[]
    = {"VESKAR",        "TORVEL",         "KALDER",         "SELVAN",        "ULMARO",
       "QUINTARE",      "ZEPH1",          "ZEPH2",          "ZEPH3",         "VESKAR_AMERICA",
       "PLOVA_AMERICA", "KALDER_AMERICA", "SELVAN_AMERICA", "ZEPHW1_AMERICA"};

static_assert(sizeof(Models) / sizeof(Models[0]) == MachineModelTable::Last, "model table");
static_assert(sizeof(Trademarks) / sizeof(Trademarks[0]) == TrademarkTable::Last, "brand table");

// Shifts an unsigned copy, so a negative mask still yields its bits; index must stay below 32.
bool bit(int mask, int index) {
    return (unsigned(mask) >> index) & 1u;
}

// index must stay below 31 so the int shift cannot overflow; the callers use at most 6.
int withBit(bool flag, int index) {
    return flag ? 1 << index : 0;
}

} // namespace

namespace MachineModelTable {

QString literal(int index) {
    if (index < First || index > Last)
        return QStringLiteral("MODEL_ERROR");
    return QString::fromLatin1(Models[index - First]);
}

int indexOf(const QString &text) {
    for (int index = First; index <= Last; ++index) {
        if (text == QLatin1String(Models[index - First]))
            return index;
    }
    // 0 is the no-model value that literal() turns into MODEL_ERROR, so text that matches no model
    // comes back as that literal.
    return 0;
}

} // namespace MachineModelTable

namespace TrademarkTable {

QString literal(int index) {
    // Out-of-range indices, 0 included, fall back to the first brand rather than to an error
    // literal.
    if (index < First || index > Last)
        index = First;
    return QString::fromLatin1(Trademarks[index - First]);
}

int indexOf(const QString &text) {
    for (int index = First; index <= Last; ++index) {
        if (text == QLatin1String(Trademarks[index - First]))
            return index;
    }
    // The comparison is exact and case-sensitive, so differently cased text also maps to the first
    // brand.
    return First;
}

} // namespace TrademarkTable

void MachineConfig::unpackVisibility() {
    m_standbyIdVisible = bit(m_standbyVisible, 0);
    m_standbyDateVisible = bit(m_standbyVisible, 1);
    m_standbyLogoVisible = bit(m_standbyVisible, 2);
    m_standbyBit3Visible = bit(m_standbyVisible, 3);

    m_mainTimeVisible = bit(m_mainVisible, 0);
    m_mainLoadVisible = bit(m_mainVisible, 1);
    m_mainBit2Visible = bit(m_mainVisible, 2);
    m_mainConfigVisible = bit(m_mainVisible, 3);
    m_mainIdVisible = bit(m_mainVisible, 4);

    m_exeTimeVisible = bit(m_exeVisible, 0);
    m_exeRemainingTimeVisible = bit(m_exeVisible, 1);
    m_exeStopVisible = bit(m_exeVisible, 2);
    m_exePauseVisible = bit(m_exeVisible, 3);
    m_exeSubmenuVisible = bit(m_exeVisible, 4);
    m_exeControlsVisible = bit(m_exeVisible, 5);
    m_exeIdVisible = bit(m_exeVisible, 6);
}

// Each flag sets only its own bit: with the standby id and logo flags set, the mask becomes 1 | 4
// = 5, whatever higher bits it held before.
void MachineConfig::packVisibility() {
    m_standbyVisible = withBit(m_standbyIdVisible, 0) | withBit(m_standbyDateVisible, 1)
        | withBit(m_standbyLogoVisible, 2) | withBit(m_standbyBit3Visible, 3);

    m_mainVisible = withBit(m_mainTimeVisible, 0) | withBit(m_mainLoadVisible, 1)
        | withBit(m_mainBit2Visible, 2) | withBit(m_mainConfigVisible, 3)
        | withBit(m_mainIdVisible, 4);

    m_exeVisible = withBit(m_exeTimeVisible, 0) | withBit(m_exeRemainingTimeVisible, 1)
        | withBit(m_exeStopVisible, 2) | withBit(m_exePauseVisible, 3)
        | withBit(m_exeSubmenuVisible, 4) | withBit(m_exeControlsVisible, 5)
        | withBit(m_exeIdVisible, 6);
}
