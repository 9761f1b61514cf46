/*
 * Fuzz target: each input is read as a machine configuration, its visibility unpacked and packed
 * again, then freed.
 */
#include "filemanager.h"
#include "fuzzinput.h"
#include "machineconfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    MachineConfig *config = FileManager().readConfig(FuzzInput::write(data, size));
    config->unpackVisibility();
    config->packVisibility();
    delete config;
    return 0;
}
