/*
 * Fuzz target: each input is read as a historical record, its errors deleted, then freed.
 */
#include "filemanager.h"
#include "fuzzinput.h"
#include "historicalrecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    HistoricalRecord *record = FileManager().readHistorical(FuzzInput::write(data, size));
    record->deleteAllErrors();
    delete record;
    return 0;
}
