#pragma once
// A document analysed the way the main window does it, with a small
// hand-built dictionary and a level table of its own, for the tests of the
// views built on the tree and the messages.

#include <memory>
#include <string>
#include <string_view>

#include "engine/analysis.h"
#include "engine/dictionary.h"
#include "engine/document.h"

namespace stylewick::testing {

inline void DefineProperties(TAttributesList& dict, std::initializer_list<const char*> names, const char* types,
                             const char* enumText) {
  auto def = std::make_unique<TAttribut>();
  for (const char* n : names) def->AddName(n);
  def->Types = types;
  def->Enum = enumText;
  dict.AddDefinition(std::move(def));
}

inline void FillViewDictionary(TAttributesList& dict) {
  DefineProperties(dict, {"color", "background-color"}, "^#[0-9a-fA-F]{3,6}$ ", "red,blue,green,black,white");
  DefineProperties(dict, {"margin", "width"}, "^-?[0-9.]+(px|em|%)?$ ", "auto");
  DefineProperties(dict, {"display"}, "", "block,inline,none");
  for (const char* k : {"@import", "@charset"}) dict.AddAtKeyword({k, atkind::AllowLine});
  for (const char* k : {"@media", "@supports"}) dict.AddAtKeyword({k, atkind::AllowSubset});
  for (const char* k : {"@font-face", "@page"}) dict.AddAtKeyword({k, atkind::AllowBlock});
  dict.PseudoClasses = "hover first-child";
  dict.PseudoElements = "before after";
}

// Analysed with the level table Levels.
class AnalysedDocument : public TCssRoot {
public:
  AnalysedDocument() { FillViewDictionary(Dictionary().Dictionary()); }
  explicit AnalysedDocument(const std::string& text) : AnalysedDocument() { Analyse(text); }
  void Analyse(const std::string& text) { AnalyseText(*this, text, Levels); }
  // The first node whose text is exactly text.
  TCSSNode* NodeWithText(std::string_view text) const {
    for (TCSSNode* n : Nodes)
      if (n->Text == text) return n;
    return nullptr;
  }
  int32_t IdOf(std::string_view text) const {
    TCSSNode* n = NodeWithText(text);
    return n ? n->Id : -2;  // -2: a name the test got wrong, never a valid answer
  }

  LevelTable Levels;
};

// The offset of needle in text plus delta; the test's own text always holds it.
inline int32_t OffsetOf(std::string_view text, std::string_view needle, int delta = 0) {
  size_t p = text.find(needle);
  return p == std::string_view::npos ? -100 : int32_t(p) + delta;
}

}  // namespace stylewick::testing
