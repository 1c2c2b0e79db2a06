// The fixed-pitch font of tovak's windows.
#pragma once

#include <QFont>

namespace tovak {

// Liberation Mono (metric-compatible with Courier New) of the given pixel size, or
// the system's fixed-pitch font where it is missing.
QFont FixedPitchFont(int pixelSize);

}  // namespace tovak
