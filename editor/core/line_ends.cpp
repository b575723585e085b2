/*
 * Picks the line end Enter should insert by counting CR, LF and CRLF in one pass and comparing
 * their counts, with the first position of each kind breaking ties.
 */
#include "editor/core/line_ends.h"

#include <array>
#include <cstring>

namespace stylewick {

LineEnd DominantLineEnd(std::string_view text) {
  std::array<size_t, 3> counts{};
  std::array<size_t, 3> firstSeen{text.size(), text.size(), text.size()};
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  auto count = [&](LineEnd kind, const char* at) {
    size_t index = size_t(kind);
    if (counts[index]++ == 0) firstSeen[index] = size_t(at - begin);
  };
  // Only CR and LF matter: memchr jumps over the text between them, which is
  // most of a multi-megabyte stylesheet.
  const char* p = begin;
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    const char* stop = lf ? lf : end;
    // Every CR before the next LF is counted, the one directly before it as CRLF and any other as
    // a lone CR; searching only up to stop keeps a CR from being counted twice.
    for (const char* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(stop - p))); cr;
         cr = static_cast<const char*>(std::memchr(cr + 1, '\r', size_t(stop - cr - 1)))) {
      if (cr + 1 == lf) {
        count(LineEnd::CrLf, cr);
      } else {
        count(LineEnd::Cr, cr);
      }
    }
    if (!lf) break;
    // An LF right after a CR was already counted as CRLF, so "a\r\nb\nc\n" gives CRLF 1 and LF 2,
    // and LF wins.
    if (lf == begin || lf[-1] != '\r') count(LineEnd::Lf, lf);
    p = lf + 1;
  }
  LineEnd best = LineEnd::Lf;
  for (LineEnd kind : {LineEnd::Lf, LineEnd::CrLf, LineEnd::Cr}) {
    size_t i = size_t(kind), b = size_t(best);
    // With "\r\nx\n" both counts are 1, and CRLF, first seen at 0, beats LF, first seen at 3.
    if (counts[i] > counts[b] || (counts[i] == counts[b] && counts[i] > 0 && firstSeen[i] < firstSeen[b])) best = kind;
  }
  return best;
}

const char* LineEndName(LineEnd end) {
  switch (end) {
    case LineEnd::CrLf: return "CRLF";
    case LineEnd::Cr: return "CR";
    default: return "LF";
  }
}

}  // namespace stylewick
