#pragma once
// A page's stylesheet records written into its text by splicing: a record's
// change replaces only its own bytes (its text, an attribute value, or its
// element when it turned from embedded to linked or back), a removed record
// cuts its element, a new one gets a line of its own. Every other byte of the
// page stays as it was.

#include <string>
#include <string_view>
#include <vector>

#include "services/html/html_file_reader.h"

namespace stylewick {

struct WrittenPage {
  std::string Text;
  // For each record, where its element begins in Text; npos when it has none.
  std::vector<size_t> Elements;
};

// removed: the elements of records taken out of the list. embedAll (the
// preview): every record with a Text becomes an embedded block; the others
// keep their own form (a link stays a link, an empty block goes). fits:
// which characters attribute values may hold as they are.
WrittenPage WriteBack(std::string_view source, const NewStylesPlace& newStyles,
                      const std::vector<const TStyleRec*>& records, const std::vector<SourceRange>& removed,
                      bool embedAll, const CharacterFits& fits);

}  // namespace stylewick
