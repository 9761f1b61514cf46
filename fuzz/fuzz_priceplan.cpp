/*
 * Fuzz target: each input is read as a price plan, which is then freed.
 */
#include "filemanager.h"
#include "fuzzinput.h"
#include "priceplan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    PricePlan *plan = FileManager().readPricePlan(FuzzInput::write(data, size));
    delete plan;
    return 0;
}
