#pragma once

namespace Velmora {

// Registers the editor's compiled-in resource tree (pictures, fonts, catalogues). The tree
// lives in a static library, whose registration code the linker keeps only when something
// calls it: every program that builds the window, the editor and each test, calls this once
// before it loads a picture, a font or a catalogue. Calling it again is harmless.
void initResources();

} // namespace Velmora
