#include "services/painting/position_marker.h"

namespace stylewick {

// Placeholder bodies until the painters land.
void PaintPositionMarker(Canvas&, const MarkerGeometry&, bool) {}
void PaintRulerArrow(Canvas&, const MarkerGeometry&, bool) {}

}  // namespace stylewick
