/*
 * Fuzz target: each input is read as a phase, which is then freed.
 */
#include "filemanager.h"
#include "fuzzinput.h"
#include "phase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Phase *phase = FileManager().readPhase(FuzzInput::write(data, size));
    delete phase;
    return 0;
}
