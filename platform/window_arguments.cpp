#include "platform/window_arguments.h"

#include <cstring>

namespace window_arguments {

request read(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) return request::help;
        if (std::strcmp(argv[i], "--version") == 0) return request::version;
    }
    return request::window;
}

}  // namespace window_arguments
