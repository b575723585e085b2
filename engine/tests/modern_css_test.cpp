// Current CSS that works in every current browser gives no error under
// "CSS Level 3": nesting, the newer at-rules, the newer colour functions,
// range media queries, font faces and registered custom properties.

#include <gtest/gtest.h>

#include <string>

#include "engine/tests/level_document.h"

namespace stylewick {
namespace {

// Each sheet is checked on its own. A message fails the test only when its type's level is Error,
// so warnings, notes and hints about these sheets are allowed.
TEST(ModernCss, ValidModernStylesheetsGiveNoError) {
  const char* const sheets[] = {
      ".card { color: red; & .title { font-weight: 700 } &:hover { color: blue } }",
      ".card { .title { margin: 0 } > p { padding: 0 } }",
      "@container sidebar (min-width: 400px) { .card { display: grid } }",
      ".wrap { container-type: inline-size; container-name: sidebar }",
      "@layer reset, base; @layer base { a { color: red } }",
      "@scope (.card) to (.content) { img { border: 1px solid black } }",
      "@starting-style { .dialog { opacity: 0 } }",
      ".a { color: color-mix(in oklch, red 40%, blue) }",
      ".a { color: oklch(70% 0.1 200 / 50%); background-color: oklab(0.5 0.1 -0.1) }",
      ".a { color: light-dark(#fff, #000); color-scheme: light dark }",
      ".a { color: rgb(0 128 255 / 0.5); background-color: hsl(200deg 50% 50%) }",
      "@media (400px <= width <= 700px) { .a { margin: 0 } }",
      "@media (width >= 600px) and (prefers-reduced-motion: no-preference) { .a { margin: 0 } }",
      "@font-face { font-family: \"My Font\"; src: url(a.woff2) format(\"woff2\"), local(\"My Font\"), "
      "url(a.woff) format(\"woff\"); font-display: swap; font-weight: 100 900; unicode-range: U+0000-00FF, U+0131 }",
      "@property --angle { syntax: \"<angle>\"; inherits: false; initial-value: 0deg }",
      ".a { inset: 0; aspect-ratio: 16 / 9; translate: 10px 20px; scale: 1.1 }",
      ".a { transform: rotate(90deg) translate3d(0, -30px, 0) }",
      ".a { width: clamp(1rem, 2.5vw + 1rem, 3rem); height: calc(100dvh - var(--header)) }",
  };
  // One document is loaded for all the sheets. Check clears the previous sheet's messages before
  // each parse, so a failure is always reported against the sheet that caused it.
  testing::LevelDocument doc("CSS Level 3.lex");
  for (const char* sheet : sheets) {
    doc.Check(sheet);
    for (const testing::Message& m : doc.messages)
      EXPECT_NE(LevelOf(m.type), level::Error) << sheet << "\n  type " << int(m.type) << ": " << m.text;
  }
}

}  // namespace
}  // namespace stylewick
