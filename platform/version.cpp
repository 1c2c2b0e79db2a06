/*
 * Hands out constant texts; the version is whatever TOVAK_PROJECT_VERSION stands for when this is
 * compiled.
 */
#include "platform/version.h"

namespace version {

const char* text() {
    return TOVAK_PROJECT_VERSION;
}

const char* licence() {
    return "License GPL-3.0-or-later: GNU GPL version 3 or later "
           "<https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace version
