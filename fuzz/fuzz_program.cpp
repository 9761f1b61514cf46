/*
 * Fuzz target: each input is read as a program, which is then freed.
 */
#include "filemanager.h"
#include "fuzzinput.h"
#include "program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Program *program = FileManager().readProgram(FuzzInput::write(data, size));
    delete program;
    return 0;
}
