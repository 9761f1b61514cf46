/*
 * Fuzz target: each input is read as a record, all its entries deleted, then freed.
 */
#include "filemanager.h"
#include "fuzzinput.h"
#include "rabcrecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    RabcRecord *record = FileManager().readRabc(FuzzInput::write(data, size));
    record->deleteAllEntries();
    delete record;
    return 0;
}
