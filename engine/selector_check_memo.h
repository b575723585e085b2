#pragma once
// What the checks of a selector text reported, remembered per document: a
// document is analysed again after every keystroke, and its selectors seldom
// change between two analyses. The findings only depend on the selector's
// text and the dictionary, and are all reported at the rule's position.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/dictionary_stamp.h"
#include "engine/messages.h"

namespace stylewick {

struct SelectorFinding {
  MessageSource Source = 0;
  MessageType Type = 0;
  std::string Text;
};

class SelectorCheckMemo {
public:
  // Call before a parse, with the stamp of the dictionary it checks against.
  void Begin(const DictionaryStamp& dictionary);
  // The findings remembered for text; null when there are none yet.
  const std::vector<SelectorFinding>* Find(const std::string& text) const;
  void Store(const std::string& text, std::vector<SelectorFinding> findings);

private:
  static constexpr size_t kMostEntries = 1 << 16;
  DictionaryStamp stamp_;
  std::unordered_map<std::string, std::vector<SelectorFinding>> findings_;
};

}  // namespace stylewick
