/*
 * Fuzz target: each input is read as settings, which are then freed.
 */
#include "filemanager.h"
#include "fuzzinput.h"
#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Settings *settings = FileManager().readSettings(FuzzInput::write(data, size));
    delete settings;
    return 0;
}
