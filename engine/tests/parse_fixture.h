#pragma once
// A small hand-built dictionary and a document that records every report, for
// the tests of the parser and the tools built on it.

#include <memory>
#include <string>
#include <vector>

#include "engine/css_root.h"
#include "engine/dictionary.h"
#include "engine/document.h"

namespace stylewick::testing {

struct Reported {
  int32_t position;
  MessageSource source;
  std::string text;
  MessageType type;
};

inline void Define(TAttributesList& dict, std::initializer_list<const char*> names, const char* types,
                   const char* enumText) {
  auto def = std::make_unique<TAttribut>();
  for (const char* n : names) def->AddName(n);
  def->Types = types;
  def->Enum = enumText;
  dict.AddDefinition(std::move(def));
}

// A few properties and the at-keywords of current CSS.
inline void FillTestDictionary(TAttributesList& dict) {
  Define(dict, {"color", "background-color"}, "^#[0-9a-fA-F]{3,6}$ ", "red,blue,green,black,white,inherit");
  Define(dict, {"margin", "margin-top", "margin-left", "padding", "width", "height"},
         "^-?[0-9.]+(px|em|%)?$ ", "auto,inherit");
  Define(dict, {"display"}, "", "block,inline,none,flex,grid");
  Define(dict, {"background", "content", "src", "font-family", "voice-family", "--*", "*zoom", "grid-area", "ä"},
         "", "");
  dict.AddShorthand({"margin", "margin-top, margin-left"});
  for (const char* k : {"@import", "@charset", "@namespace"}) dict.AddAtKeyword({k, atkind::AllowLine});
  for (const char* k : {"@media", "@supports", "@keyframes", "@-webkit-keyframes", "@layer", "@container"})
    dict.AddAtKeyword({k, atkind::AllowSubset});
  for (const char* k : {"@font-face", "@page"}) dict.AddAtKeyword({k, atkind::AllowBlock});
  dict.AddAtKeyword({"@denied", atkind::DenyLine});
  dict.PseudoClasses = "hover focus first-child not is";
  dict.PseudoElements = "before after";
}

// A document with the test dictionary that keeps what the parser reports.
class RecordingDocument : public TCssRoot {
public:
  RecordingDocument() {
    FillTestDictionary(Dictionary().Dictionary());
    OnParserError = [this](TCustomCssRoot&, int32_t pos, MessageSource src, const std::string& text,
                           MessageType type) { reports.push_back({pos, src, text, type}); };
  }
  void ParseText(const std::string& text) {
    reports.clear();
    Parse(text);
  }
  std::vector<MessageType> Types() const {
    std::vector<MessageType> t;
    for (const Reported& r : reports) t.push_back(r.type);
    return t;
  }
  std::vector<Reported> reports;
};

}  // namespace stylewick::testing
