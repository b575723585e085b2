#pragma once
// The character references a keyword may hold in a page's meta tag. The
// keyword list and the index lines decode the same ones, so every keyword in
// the list finds its page.

#include <string>
#include <string_view>

namespace stylewick {

// "&lt;", "&gt;", "&amp;", "&apos;", "&#39;" and decimal or hexadecimal
// references decoded. "&quot;" and references to a double quote, a control
// character or no character stay as written: the index quotes keywords.
std::string DecodeKeywordEntities(std::string_view text);

}  // namespace stylewick
