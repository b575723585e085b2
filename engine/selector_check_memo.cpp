/*
 * Caches selector findings by text, and drops them all whenever the dictionary stamp changes or
 * the map grows past kMostEntries.
 */
#include "engine/selector_check_memo.h"

namespace stylewick {

void SelectorCheckMemo::Begin(const DictionaryStamp& now) {
  if (!(now == stamp_) || findings_.size() > kMostEntries) {
    findings_.clear();
    stamp_ = now;
  }
}

const std::vector<SelectorFinding>* SelectorCheckMemo::Find(const std::string& text) const {
  auto it = findings_.find(text);
  return it == findings_.end() ? nullptr : &it->second;
}

void SelectorCheckMemo::Store(const std::string& text, std::vector<SelectorFinding> findings) {
  // Overwrites any earlier entry for the same text.
  findings_[text] = std::move(findings);
}

}  // namespace stylewick
