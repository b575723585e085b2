// LoadDictionary on a fuzzed specification file, written into a private
// scratch folder that also holds a file to include and a value list, so that
// "@include" lines and url() value lists resolve there. It must not fail
// inside; the dictionary it fills must answer its queries.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/spec_file.h"
#include "engine/tree_invariants.h"
#include "fuzz_support.h"
#include "services/file_io.h"

using namespace stylewick;

namespace {

void WriteFixtures() {
  std::filesystem::create_directories(fuzz::ScratchFolder::Path() / "inc");
  std::filesystem::create_directories(fuzz::ScratchFolder::Path() / "lists");
  WriteFileAtomically(fuzz::ScratchFolder::File("inc/common.lex"),
                      "color { enum: red, blue; dialog: color; about: The text colour; }\n"
                      "@pseudo { pseudo-classes: hover; }\n");
  WriteFileAtomically(fuzz::ScratchFolder::File("lists/fonts.txt"), "Arial\nCourier New;\n#Times:\nx!y\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (WriteFixtures(), true);
  (void)ready;
  std::string text(reinterpret_cast<const char*>(data), size);
  if (fuzz::MayNameSpecialFiles(text)) return -1;
  const std::string spec = fuzz::ScratchFolder::File("main.lex");
  WriteFileAtomically(spec, text);

  TCssRoot doc;
  LoadDictionary(doc, spec);
  const TLexParser& lexer = doc.Dictionary();
  std::string problem = CheckTreeInvariants(lexer);
  if (!problem.empty()) fuzz::Fail("tree invariant of the specification file: " + problem);

  // The filled dictionary answers for each of its own names.
  const TAttributesList& dict = lexer.Dictionary();
  std::vector<std::string> visible;
  dict.VisiblePropertyNames(visible);
  for (const auto& definition : dict.Definitions()) {
    for (const std::string& name : definition->Names) {
      fuzz::Check(dict.FindDefinition(name) != nullptr, "FindDefinition of its own name " + name);
      dict.AboutText(name);
      dict.HelpURL(name);
      dict.HelpFilePath(name);
      dict.HasDynamicProperties(name);
      dict.DynamicProperties(name, 0);
    }
    definition->EnumItems();
  }
  for (const TAtKeyword& keyword : dict.AtKeywords()) dict.AtKeywordKind(keyword.Name);
  for (const TShorthandProperty& shorthand : dict.Shorthands())
    fuzz::Check(dict.FindShorthand(shorthand.Name) != nullptr, "FindShorthand of its own name " + shorthand.Name);
  dict.ShorthandLines();

  // Completion rows are built from every definition.
  std::vector<std::string> insert, display;
  PropertyCompletionRows(doc, insert, display);
  if (!dict.Definitions().empty() && !dict.Definitions().front()->Names.empty())
    ValueCompletionRows(doc, dict.Definitions().front()->Names.front(), insert, display);

  // A stylesheet checked against it: the dictionary's tests run.
  doc.OnParserError = [](TCustomCssRoot&, int32_t, MessageSource, const std::string& message, MessageType type) {
    if (type == msg::InternalError) fuzz::Fail("checking against the loaded file threw inside: " + message);
  };
  doc.Parse("@media screen { a:hover { color: red; margin: 1px auto; font-family: Arial } }\n"
            "p::before { content: \"x\"; width: 10% }\n");
  problem = CheckTreeInvariants(doc);
  if (!problem.empty()) fuzz::Fail("tree invariant of the checked stylesheet: " + problem);
  return 0;
}
