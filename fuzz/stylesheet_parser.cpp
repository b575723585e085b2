// The stylesheet parser under the shipped CSS Level 3 specification file,
// with every check reporting. Whatever the text: the parse never fails inside,
// every report lies within the text, and the tree keeps every offset rule
// (CheckTreeInvariants).

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/spec_file.h"
#include "engine/tree_invariants.h"
#include "fuzz_support.h"

using namespace stylewick;

namespace {

struct Checked {
  Checked() {
    LoadDictionary(doc, STYLEWICK_DATA_DIR "/css/CSS Level 3.lex");
    fuzz::Check(doc.Dictionary().Dictionary().Definitions().size() > 100, "CSS Level 3.lex loads");
    doc.OnParserError = [this](TCustomCssRoot&, int32_t position, MessageSource, const std::string& text,
                               MessageType type) {
      if (type == msg::InternalError) fuzz::Fail("the parse threw inside: " + text);
      if (position < doc.PositionOffset || position > doc.PositionOffset + static_cast<int32_t>(length))
        fuzz::Fail("report at " + std::to_string(position) + " outside the text: " + text);
    };
  }
  TCssRoot doc;
  size_t length = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Checked checked;
  std::string text(reinterpret_cast<const char*>(data), size);
  checked.length = text.size();
  checked.doc.Parse(text);
  std::string problem = CheckTreeInvariants(checked.doc);
  if (!problem.empty()) fuzz::Fail("tree invariant: " + problem);
  return 0;
}
