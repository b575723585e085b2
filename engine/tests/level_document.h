#pragma once
// A document under one of the shipped CSS levels that keeps what the parser
// reports, for the tests of the shipped specification files.

#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/spec_file.h"

namespace stylewick::testing {

inline const std::string kShippedLevels = STYLEWICK_TEST_DATA "/../../../data/css/";

struct LevelMessage {
  MessageType type;
  int32_t position;
  std::string text;
};

class LevelDocument : public TCssRoot {
public:
  explicit LevelDocument(const std::string& level) {
    LoadDictionary(*this, kShippedLevels + level);
    OnParserError = [this](TCustomCssRoot&, int32_t position, MessageSource, const std::string& text,
                           MessageType type) { messages.push_back({type, position, text}); };
  }
  const TAttributesList& Dict() const { return Dictionary().Dictionary(); }
  void Check(const std::string& text) {
    messages.clear();
    Parse(text);
  }
  std::vector<LevelMessage> messages;
};

}  // namespace stylewick::testing
