#include "engine/selector_parser.h"

#include "services/text_util.h"

namespace stylewick {

bool TSelectorParser::ContainsSelector(const std::string& text, bool caseSensitive) const {
  for (const std::string& group : Split(Text, ','))
    if (caseSensitive ? Trim(group) == Trim(text) : EqualsNoCase(Trim(group), Trim(text))) return true;
  return false;
}

}  // namespace stylewick
