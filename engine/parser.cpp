#include "engine/css_root.h"

namespace stylewick {

void TCustomCssRoot::Parse(const std::string& text) {
  if (OnBeforeRead) OnBeforeRead(*this);
  Clear();
  BadWords.clear();
  Source = text;
  if (OnAfterRead) OnAfterRead(*this, true);
}

}  // namespace stylewick
