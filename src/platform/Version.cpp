#include "platform/Version.h"

namespace kirobu {

const char* KirobuVersion() {
    return KIROBU_VERSION;
}

}  // namespace kirobu
