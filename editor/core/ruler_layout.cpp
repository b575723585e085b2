#include "editor/core/ruler_layout.h"

namespace stylewick {
RulerLayout RulerLayout::For(int, int, int, int, RulerSide) { return {}; }
}  // namespace stylewick
