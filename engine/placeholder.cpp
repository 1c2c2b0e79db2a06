// Placeholder until the engine lands; keeps the public header compiling.
#include "engine/calculator.h"
