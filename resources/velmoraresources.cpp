#include "velmoraresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must not be used inside a namespace.
static void registerVelmoraTree() {
    Q_INIT_RESOURCE(velmora);
}

namespace Velmora {

void initResources() {
    registerVelmoraTree();
}

} // namespace Velmora
