#include "engine/spec_file.h"

#include "engine/document.h"
#include "engine/dictionary.h"

namespace stylewick {

namespace {
const FontProvider* gFontProvider = nullptr;
}

const FontProvider* SetFontProvider(const FontProvider* provider) {
  const FontProvider* previous = gFontProvider;
  gFontProvider = provider;
  return previous;
}

// Being written: for now an empty dictionary.
void LoadDictionary(TCssRoot& document, const std::string& fileName) {
  document.Dictionary().Dictionary().Clear();
  document.DictionaryFileName = fileName;
  if (document.OnDictionaryLoaded) document.OnDictionaryLoaded(document);
}

void PropertyCompletionRows(const TCssRoot&, std::vector<std::string>& insertList, std::vector<std::string>& displayList) {
  insertList.clear();
  displayList.clear();
}

void ValueCompletionRows(const TCssRoot&, const std::string&, std::vector<std::string>& insertList,
                         std::vector<std::string>& displayList) {
  insertList.clear();
  displayList.clear();
}

}  // namespace stylewick
