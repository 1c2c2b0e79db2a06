#include "platform/version.h"

namespace version {

const char* text() {
    return TOVAK_PROJECT_VERSION;
}

}  // namespace version
