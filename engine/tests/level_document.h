#pragma once
// A document under one of the shipped specification files that keeps what
// the parser reports, for the tests of the shipped data.

#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/spec_file.h"

namespace stylewick::testing {

inline const std::string kShippedDataFolder = STYLEWICK_TEST_DATA "/../../../data/css/";

struct Message {
  MessageType type;
  int32_t position;
  std::string text;
};

class LevelDocument : public TCssRoot {
public:
  explicit LevelDocument(const std::string& level) {
    LoadDictionary(*this, kShippedDataFolder + level);
    OnParserError = [this](TCustomCssRoot&, int32_t position, MessageSource, const std::string& text,
                           MessageType type) { messages.push_back({type, position, text}); };
  }
  const TAttributesList& Dict() const { return Dictionary().Dictionary(); }
  void Check(const std::string& text) {
    messages.clear();
    Parse(text);
  }
  std::vector<Message> messages;
};

}  // namespace stylewick::testing
