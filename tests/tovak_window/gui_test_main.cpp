// Runs tovak's window tests in one offscreen QApplication set up as the program.
#include "apps/tovak/application_setup.h"
#include "window_tests.h"

int main(int argc, char** argv) {
    return test_support::RunWindowTests(argc, argv, tovak::SetUpApplication);
}
