/*
 * Derives a row's depth by counting its ancestors, leaving out the root.
 */
#include "inspector/core/prop_row.h"

namespace stylewick {

int PropRow::Level() const {
  int level = 0;
  for (const PropRow* p = Parent; p && p->Parent; p = p->Parent) ++level;
  return level;
}

}  // namespace stylewick
