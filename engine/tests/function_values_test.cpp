// Values with functions under the shipped "CSS Level 3": a mistake inside a
// function's arguments is an invalid value, and the forms browsers accept
// (modern colours, nested math, gradients, shapes...) are not.

#include <gtest/gtest.h>

#include "engine/value_check.h"
#include "level_document.h"

namespace stylewick {
namespace {

// One property and its value. MessagesOf puts them into a rule of their own, and operator<< lets
// gtest print a failing case readably.
struct Declaration {
  const char* property;
  const char* value;
};

std::ostream& operator<<(std::ostream& out, const Declaration& d) { return out << d.property << ": " << d.value; }

// One document for every case: loading the level is the slow part.
testing::LevelDocument& Level3() {
  // A function-local static, loaded on the first call and shared by every test after it. Each use
  // must therefore start from cleared messages, which LevelDocument::Check does before parsing.
  static testing::LevelDocument doc("CSS Level 3.lex");
  return doc;
}

// The check messages of one declaration in a rule of its own.
std::vector<testing::Message> MessagesOf(const Declaration& d) {
  // All cases run against the same document, so this relies on Check discarding the messages of
  // the previous case.
  testing::LevelDocument& doc = Level3();
  // For example, {"width", "calc(100% -10px)"} is parsed as ".x { width: calc(100% -10px) }".
  doc.Check(std::string(".x { ") + d.property + ": " + d.value + " }");
  std::vector<testing::Message> out;
  // Only invalid-value, invalid-shorthand and unknown-property messages are kept. Other reports
  // the parser makes about the rule, at any level, do not count for or against a case.
  for (const testing::Message& m : doc.messages)
    if (m.type == msg::InvalidValue || m.type == msg::InvalidShorthandFormat || m.type == msg::UnknownProperty)
      out.push_back(m);
  return out;
}

class MistakeInsideFunction : public ::testing::TestWithParam<Declaration> {};

// A mistake anywhere inside a function's arguments must give exactly one message for the
// declaration.
TEST_P(MistakeInsideFunction, IsOneInvalidValue) {
  std::vector<testing::Message> got = MessagesOf(GetParam());
  // Two messages fail as surely as none, so a mistake inside a function must not be reported again
  // for the rest of the value. The ASSERT also keeps got[0] from being read from an empty vector.
  ASSERT_EQ(got.size(), 1u);
  // A property the dictionary finds as a shorthand reports bad values as an invalid shorthand
  // format rather than an invalid value. So "background" expects InvalidShorthandFormat when
  // FindShorthand finds it, and "background-color" expects InvalidValue otherwise.
  MessageType expected = Level3().Dict().FindShorthand(GetParam().property) ? msg::InvalidShorthandFormat
                                                                            : msg::InvalidValue;
  EXPECT_EQ(got[0].type, expected) << got[0].text;
}

// Each case breaks one thing inside a function. The breaks include a misspelt unit such as "pz" or
// "dgr", a missing or extra argument, an unknown keyword, and a unitless angle. Others are a
// second "/" alpha part, calc terms with no operator between them, and text straight after the
// closing parenthesis.
INSTANTIATE_TEST_SUITE_P(Level3, MistakeInsideFunction, ::testing::Values(
    Declaration{"transform", "rotate(90dgr)"},
    Declaration{"transform", "translate3d(0, -30pz, 0)"},
    Declaration{"transform", "scale(1 2 3)"},
    Declaration{"transform", "translateX(10px) rotate(45)"},
    Declaration{"color", "rgba(foo)"},
    Declaration{"color", "rgb(255, 0)"},
    Declaration{"color", "oklch(70% 0.1 200 / 50% / 1)"},
    Declaration{"color", "color-mix(in oklch, red 40%)x"},
    Declaration{"background", "hsl(foo)"},
    Declaration{"background-color", "hsl(120deg 50% 50% 1)"},
    Declaration{"width", "calc(100% - 10pz)"},
    Declaration{"width", "calc(100% -10px)"},
    Declaration{"width", "min(10px, foo)"},
    Declaration{"width", "clamp(1rem, 2.5vw)"},
    Declaration{"background-image", "linear-gradient(to middle, red, blue)"},
    Declaration{"background-image", "radial-gradient(circle at 50pz 50%, red, blue)"},
    Declaration{"filter", "blur(5pz)"},
    Declaration{"filter", "drop-shadow(1px red)"},
    Declaration{"transition-timing-function", "cubic-bezier(0.1, 0.7, 1.0)"},
    Declaration{"animation-timing-function", "steps(4, jump-middle)"},
    Declaration{"clip-path", "circle(50pz)"},
    Declaration{"clip-path", "polygon(0 0, 100%)"},
    Declaration{"background-image", "image-set(\"a.png\" 2z)"},
    Declaration{"grid-template-columns", "repeat(3, minmax(10px, 1fz))"}));

// The reverse of MistakeInsideFunction: the same message filter, but the expected count is zero.
class ValidFunctionValue : public ::testing::TestWithParam<Declaration> {};

// An empty result passes. Any kept message fails the case and is printed with its type number and
// text.
TEST_P(ValidFunctionValue, GivesNoMessage) {
  for (const testing::Message& m : MessagesOf(GetParam())) ADD_FAILURE() << int(m.type) << ": " << m.text;
}

// The cases cover legacy comma syntax and modern space syntax, relative colours with "from",
// vendor-prefixed functions, and functions nested in other functions' arguments, such as calc
// inside calc and env inside max.
INSTANTIATE_TEST_SUITE_P(Level3, ValidFunctionValue, ::testing::Values(
    // Colours: legacy and modern forms, none, relative colours, mixing.
    Declaration{"color", "rgb(0 0 0 / 50%)"},
    Declaration{"color", "rgba(13, 110, 253, 0.25)"},
    Declaration{"color", "rgb(100%, 50%, 0%)"},
    Declaration{"color", "hsl(120deg 50% 50% / .5)"},
    Declaration{"color", "hsla(120, 50%, 50%, 0.3)"},
    Declaration{"color", "hsl(none 0% 50%)"},
    Declaration{"color", "hwb(200 10% 20%)"},
    Declaration{"color", "lab(52.2345% 40.1645 59.9971 / .5)"},
    Declaration{"color", "lch(52% 72 50)"},
    Declaration{"color", "oklab(0.6 -0.1 0.1)"},
    Declaration{"color", "oklch(70% 0.1 200 / 50%)"},
    Declaration{"color", "color(display-p3 1 0.5 0 / 0.8)"},
    Declaration{"color", "color(from red xyz-d50 x y z)"},
    Declaration{"color", "color-mix(in oklch, red 40%, blue)"},
    Declaration{"color", "color-mix(in hsl longer hue, 20% red, blue)"},
    Declaration{"color", "light-dark(#fff, #000)"},
    Declaration{"color", "oklch(from red calc(l * 0.8) c h)"},
    Declaration{"color", "rgb(from #0d6efd r g b / 50%)"},
    Declaration{"color", "rgb(from var(--x) r g b / 50%)"},
    Declaration{"color", "rgb(calc(255 / 2) 0 0)"},
    // Math: nesting, constants, every argument form.
    Declaration{"width", "calc(3rem + calc(1.5em + 0.75rem))"},
    Declaration{"width", "calc( (100% - 2 * 1rem) / 3 )"},
    Declaration{"width", "clamp(1rem, 2.5vw, 2rem)"},
    Declaration{"width", "min(100%, max(20rem, 50vw - 2px))"},
    Declaration{"width", "round(up, 101px, 10px)"},
    Declaration{"width", "-webkit-calc(100% - 10px)"},
    Declaration{"rotate", "calc(pi * 1rad)"},
    Declaration{"opacity", "calc(1 / 3)"},
    Declaration{"z-index", "calc(infinity)"},
    Declaration{"margin-top", "env(safe-area-inset-top)"},
    Declaration{"margin-top", "max(1rem, env(safe-area-inset-top))"},
    Declaration{"width", "attr(data-x type(<length>))"},
    // Transforms, filters, easing.
    Declaration{"transform", "scale(0.85) translateY(-0.5rem) translateX(0.15rem)"},
    Declaration{"transform", "translate(-50%, -50%) rotate(45deg) skewX(10deg)"},
    Declaration{"transform", "translate3d(0, -30px, 0) rotate3d(1, 1, 0, 0.5turn) perspective(none)"},
    Declaration{"transform", "matrix(1, 0, 0, 1, 0, 0) scale(1.02)"},
    Declaration{"filter", "blur(5px) brightness(120%) drop-shadow(0 0 .5rem rgba(0, 0, 0, .25))"},
    Declaration{"backdrop-filter", "saturate(180%) blur(20px)"},
    Declaration{"transition-timing-function", "cubic-bezier(0.1, 0.7, 1.0, 0.1)"},
    Declaration{"animation-timing-function", "steps(4, jump-end)"},
    Declaration{"animation-timing-function", "linear(0, 0.25 75%, 1)"},
    // Gradients and images.
    Declaration{"background-image", "linear-gradient(130deg, #000 55%, rgba(0, 0, 0, 0.8) 75%, #000 95%)"},
    Declaration{"background-image", "linear-gradient(to top right, red, 30%, blue 40% 60%, green)"},
    Declaration{"background-image", "linear-gradient(in oklch, red, blue)"},
    Declaration{"background-image", "radial-gradient(circle at 50% 50%, red, transparent 70%)"},
    Declaration{"background-image", "conic-gradient(from 90deg at 50% 50%, red, blue 90deg 180deg, red)"},
    Declaration{"background-image", "repeating-linear-gradient(45deg, red 0 10px, blue 10px 20px)"},
    Declaration{"background-image", "-webkit-linear-gradient(top, #fff 0%, #000 100%)"},
    Declaration{"background-image", "-webkit-gradient(linear, left top, left bottom, from(#fff), to(#000))"},
    Declaration{"background-image", "image-set(\"a.png\" 1x, \"a-2x.png\" 2x)"},
    Declaration{"background-image", "image-set(url(a.avif) type(\"image/avif\"), url(a.jpg) type(\"image/jpeg\"))"},
    Declaration{"background", "url(a.png) no-repeat center / cover, linear-gradient(red, blue)"},
    Declaration{"mask-image", "linear-gradient(black, transparent)"},
    // Shapes.
    Declaration{"clip-path", "circle(50% at 50% 50%)"},
    Declaration{"clip-path", "polygon(50% 0%, 100% 50%, 50% 100%, 0% 50%)"},
    Declaration{"clip-path", "inset(10px 20px round 5px)"},
    Declaration{"shape-outside", "ellipse(40% 50% at left)"},
    // Values from bootstrap.css.
    Declaration{"box-shadow", "0 0 0 1px #fff, 0 0 0 0.25rem rgba(13, 110, 253, 0.25)"},
    Declaration{"background-size", "16px 12px, calc(0.75em + 0.375rem) calc(0.75em + 0.375rem)"},
    Declaration{"background-position", "top calc(0.375em + 0.1875rem) right calc(0.375em + 0.1875rem)"},
    Declaration{"font-size", "calc(1.375rem + 1.5vw)"},
    Declaration{"grid-template-columns", "repeat(auto-fill, minmax(10rem, 1fr))"}));

// A value with var(), env() or attr() is only known when the page runs.
TEST(RunTimeValue, VarEnvAndAttrLeaveTheValueUnjudged) {
  // CheckValue judges one value for one property directly against the dictionary, without parsing
  // a sheet.
  const TAttributesList& dict = Level3().Dict();
  // Each value pairs a run-time function with a word that is invalid on its own. The function
  // makes the whole value pass unjudged rather than being checked around.
  for (const char* value : {"var(--x) solid", "env(foo) nonsense", "attr(data-width px) nonsense"})
    EXPECT_FALSE(CheckValue(dict, "border", value).Problem) << value;
  // The same word without a run-time function is a problem. This shows that the passes above come
  // from var(), env() and attr(), not from "border" accepting anything.
  EXPECT_TRUE(CheckValue(dict, "border", "nonsense solid").Problem);
}

}  // namespace
}  // namespace stylewick
