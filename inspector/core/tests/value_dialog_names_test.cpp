// What the inspector calls each value dialog while it is not there yet.
#include <gtest/gtest.h>

#include "inspector/core/value_dialog_names.h"

namespace stylewick {
namespace {

TEST(ValueDialogNames, EachDialogIsNamedAsUsersKnowIt) {
  const std::pair<ValueDialog, const char*> cases[] = {
      {ValueDialog::Color, "The colour editor is not available yet."},
      {ValueDialog::Link, "The link editor is not available yet."},
      {ValueDialog::Image, "The picture editor is not available yet."},
      {ValueDialog::DocumentImage, "The picture editor is not available yet."},
      {ValueDialog::DateTime, "The date and time editor is not available yet."},
      {ValueDialog::Font, "The font dialog is not available yet."},
      {ValueDialog::FontFace, "The font-family editor is not available yet."},
      {ValueDialog::Clipping, "The clip rectangle editor is not available yet."},
      {ValueDialog::CursorFile, "The cursor file dialog is not available yet."},
      {ValueDialog::ValueList, "The value list editor is not available yet."},
      {ValueDialog::QuotedString, "The string editor is not available yet."},
      {ValueDialog::BorderStyle, "The border-style editor is not available yet."},
      {ValueDialog::Units, "The number-and-unit editor is not available yet."},
      {ValueDialog::Selector, "The selector editor is not available yet."},
  };
  for (const auto& [dialog, message] : cases) EXPECT_EQ(DialogNotAvailableMessage(dialog), message) << message;
  EXPECT_EQ(DialogDisplayName(ValueDialog::Color), "the colour editor");
  EXPECT_EQ(DialogNotAvailableMessage(ValueDialog::None), "");
}

}  // namespace
}  // namespace stylewick
