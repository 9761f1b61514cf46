#pragma once

#include "valuecodec.h"

// The words of the machine's two record files (RABC records and statistics) for the warming
// type and the operation mode, in reading order. A text without any of them leaves the value
// as it was.
namespace RecordWords {

const ValueCodec::Literals WarmingTypes = {{1, "ELECTRIC"}, {2, "VAPOR"}, {3, "HOT_WATER"}};
const ValueCodec::Literals Modes
    = {{0, "FACTORY"}, {1, "OPL"}, {2, "SELF_SERVICE"}, {3, "SANITARY"}};

inline QString writeWarmingType(int value) {
    return ValueCodec::writeEnum(value, WarmingTypes, "ELECTRIC");
}

inline QString writeMode(int value) {
    return ValueCodec::writeEnum(value, Modes, "OPL");
}

} // namespace RecordWords
