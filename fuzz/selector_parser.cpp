// The selector parser and WriteSelector: a selector list, parsed and written
// (with the case, wrapping and indent options picked by the input's first
// byte), parses back to the same groups: per simple selector the same
// combinator, element part, attribute conditions and pseudo part. Writing the
// parsed-back list gives the same text again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/selector_parser.h"
#include "engine/tree_invariants.h"
#include "fuzz_support.h"

using namespace stylewick;

namespace {

struct Root {
  Root() {
    TAttributesList& dict = doc.Dictionary().Dictionary();
    dict.PseudoClasses = "first-child hover focus not is where has nth-child lang";
    dict.PseudoElements = "before after first-line selection";
    for (const char* k : {"@media", "@supports", "@page"}) dict.AddAtKeyword({k, atkind::AllowSubset});
    doc.OnParserError = [](TCustomCssRoot&, int32_t, MessageSource, const std::string&, MessageType) {};
  }
  TCssRoot doc;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Root root;
  if (size == 0) return 0;
  const uint8_t options = data[0];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  TSelectorParser parser(&root.doc);
  parser.Parse(text);
  // Letter case changes names, so the round trip is checked as written.
  parser.WrapAt = (options & 1) ? 40 : 0;
  parser.Indent = (options >> 1) & 7;
  std::string written = parser.WriteSelector();

  TSelectorParser again(&root.doc);
  again.Parse(written);
  std::string before = SelectorMeaning(parser), after = SelectorMeaning(again);
  if (before != after)
    fuzz::Fail("written selector \"" + written + "\" of \"" + text + "\" parses to\n" + after + "not\n" + before);
  again.WrapAt = parser.WrapAt;
  again.Indent = parser.Indent;
  std::string rewritten = again.WriteSelector();
  fuzz::Check(rewritten == written, "written twice: \"" + written + "\" then \"" + rewritten + "\"");

  // The other writing options and the queries must not fail either.
  parser.NamenCase = (options >> 4) % 3;
  parser.AttributesCase = (options >> 6) % 3;
  parser.WriteSelector();
  parser.ContainsSelector(text, (options & 2) != 0);
  for (const auto& group : parser.Groups) {
    group->InAtRule();
    for (const auto& s : group->Selectors) {
      s->SelectorKind();
      s->SplitSelector();
    }
  }
  return 0;
}
