#include "cli/analysis.h"

#include <algorithm>

#include "engine/document.h"

namespace stylewick::cli {

void StoreMessages(TCssRoot& document) {
  document.OnParserError = [&document](TCustomCssRoot&, int32_t position, MessageSource source,
                                       const std::string& text, MessageType type) {
    TCssErrorHolder& m = document.Messages().Add();
    m.Position = position;
    m.Type = type;
    m.Text = text;
    m.Level = LevelOf(type);
    m.Source = source;
  };
}

std::vector<const TCssErrorHolder*> ShownMessages(const TCssRoot& document) {
  std::vector<const TCssErrorHolder*> shown;
  const TCssErrorBuffer& messages = document.Messages();
  for (int i = 0; i < messages.Count(); ++i)
    if (messages.Items(i).Level != level::OK) shown.push_back(&messages.Items(i));
  std::stable_sort(shown.begin(), shown.end(),
                   [](const TCssErrorHolder* a, const TCssErrorHolder* b) { return a->Position < b->Position; });
  return shown;
}

}  // namespace stylewick::cli
