# The engine computes in long double and relies on it being the 80-bit x87 type
# with a 64-bit mantissa; refuse to build anywhere else.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, \"\");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, \"\");
int main() { return 0; }
" TOVAK_HAS_X87_LONG_DOUBLE)
if(NOT TOVAK_HAS_X87_LONG_DOUBLE)
    message(FATAL_ERROR "long double must be the 80-bit extended type with a 64-bit mantissa")
endif()
