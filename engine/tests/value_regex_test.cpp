#include "engine/value_regex.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

// An expression is interpreted at first and compiled to machine code once it
// is used often; its answers must not change on the way.
TEST(ValueRegex, AnswersDoNotDependOnHowOftenItWasUsed) {
  ValueRegex functions(R"(^(?:f(?&a))$(?(DEFINE)(?<a>\((?:[^()]++|(?&a))*+\))))");
  ASSERT_TRUE(functions.Valid());
  for (int round = 0; round < 100; ++round) {
    ASSERT_TRUE(functions.Search("f(a(b)c)")) << round;
    ASSERT_FALSE(functions.Search("f(a(b c)")) << round;
  }
}

// A runaway backtrack ends at the limit, before and after the machine code,
// and leaves the expression usable.
TEST(ValueRegex, ARunawayBacktrackIsNotSatisfied) {
  ValueRegex runaway("^(?:a+)+$");
  const std::string bad(40, 'a');
  for (int round = 0; round < 40; ++round) {
    EXPECT_FALSE(runaway.Search(bad + "b")) << round;
    EXPECT_TRUE(runaway.Search("aaa")) << round;
  }
  EXPECT_FALSE(ValueRegex("(unclosed").Valid());
  EXPECT_FALSE(ValueRegex("(unclosed").Search("x"));
}

// A long comma list (a box shadow of many layers) needs more backtracking room
// than the interpreter's depth limit and the machine code's default stack.
TEST(ValueRegex, ALongListIsMatched) {
  ValueRegex list(R"(^(?:(?:a|b)\s*,\s*)*(?:a|b)$)");
  std::string value = "a";
  for (int i = 0; i < 3000; ++i) value += ", b";
  for (int round = 0; round < 40; ++round) ASSERT_TRUE(list.Search(value)) << round;
}

}  // namespace
}  // namespace stylewick
