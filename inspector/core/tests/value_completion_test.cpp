// Completion of a typed value from the drop-down entries, alone and as the
// rows apply it to the edit.
#include <gtest/gtest.h>

#include "inspector/core/tests/inspector_fixture.h"
#include "inspector/core/value_completion.h"

namespace stylewick {
namespace {

using testing::InspectedDocument;

struct CompleteCase {
  std::vector<std::string> Entries;
  const char* Typed;
  const char* Shown;  // empty: no completion
  size_t TypedBytes;
  size_t SelectionStart;
};

class ValueCompletion : public ::testing::TestWithParam<CompleteCase> {};

TEST_P(ValueCompletion, FindsTheFirstEntryBeginningWithTheText) {
  const CompleteCase& c = GetParam();
  const std::optional<Completion> found = CompleteValue(c.Entries, c.Typed);
  if (std::string(c.Shown).empty()) {
    EXPECT_FALSE(found) << found->Text;
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Text, c.Shown);
  EXPECT_EQ(found->TypedBytes, c.TypedBytes);
  EXPECT_EQ(found->SelectionStart, c.SelectionStart);
}

const std::vector<std::string> kStyles = {"none", "dotted", "dashed", "solid", "Double"};

INSTANTIATE_TEST_SUITE_P(
    Entries, ValueCompletion,
    ::testing::Values(CompleteCase{kStyles, "so", "solid", 2, 2}, CompleteCase{kStyles, "d", "dotted", 1, 1},
                      CompleteCase{kStyles, "DA", "dashed", 2, 2}, CompleteCase{kStyles, "dou", "Double", 3, 3},
                      CompleteCase{kStyles, "solid", "solid", 5, 5}, CompleteCase{kStyles, "solids", "", 0, 0},
                      CompleteCase{kStyles, "", "", 0, 0},
                      // The leading dialog entry is no value; a later "Dialog" entry is one.
                      CompleteCase{{"Dialog (color)", "dimgray", "Dialog"}, "di", "dimgray", 2, 2},
                      CompleteCase{{"Dialog (color)", "red", "Dialog"}, "dia", "Dialog", 3, 3},
                      // The selection starts after the typed characters, not bytes.
                      CompleteCase{{"größer", "grün"}, "grö", "größer", 4, 3}));

// Types into the editor of a row as a person's keys would: the value opens
// selected, so the first key types over the selection.
class ValueCompletionRows : public ::testing::Test {
protected:
  ValueCompletionRows() {
    d.Rows.OnChange = [this](const PropertyChange& change) { changes.push_back(change.Name + "=" + change.Value); };
  }
  std::string Key(const std::string& text, EditCause cause) {
    const std::optional<Completion> completion = d.Rows.UserEdit(text, cause);
    EXPECT_TRUE(d.Rows.EditModified() || d.Rows.Editor()->CommitWhileTyping);
    if (!completion) return d.Rows.EditText();
    EXPECT_EQ(completion->Text, d.Rows.EditText());
    return d.Rows.EditText().substr(0, completion->TypedBytes) + "[" +
           d.Rows.EditText().substr(completion->TypedBytes) + "]";
  }
  InspectedDocument d;
  std::vector<std::string> changes;
};

TEST_F(ValueCompletionRows, TypingOnAListCompletesButNeverOverASelectionOrWhileDeleting) {
  d.Show("p { border-top-style: dotted }");
  d.Rows.PlaceEditor(d.Rows.FindRow("border-top-style", 0));
  EXPECT_EQ(Key("s", EditCause::TypingOverSelection), "s");  // the opened value was selected
  EXPECT_EQ(Key("so", EditCause::Typing), "so[lid]");
  EXPECT_EQ(Key("sol", EditCause::TypingOverSelection), "sol");
  EXPECT_EQ(Key("soli", EditCause::Typing), "soli[d]");
  EXPECT_EQ(Key("sol", EditCause::Deleting), "sol");
  EXPECT_EQ(Key("so", EditCause::Deleting), "so");
  EXPECT_EQ(Key("s", EditCause::Undoing), "s");
  EXPECT_EQ(Key("sox", EditCause::Typing), "sox");
  EXPECT_TRUE(changes.empty());
}

TEST_F(ValueCompletionRows, RowsWithoutAListAreNotCompleted) {
  d.Show("p { color: red }");
  d.Rows.PlaceEditor(d.Rows.FindRow("selector"));
  EXPECT_EQ(Key("p, q", EditCause::Typing), "p, q");
  // "margin" has the add-value button, not a drop-down.
  d.Rows.PlaceEditor(d.Rows.FindRow("margin"));
  EXPECT_EQ(Key("a", EditCause::Typing), "a");
}

TEST_F(ValueCompletionRows, CommitWhileTypingCommitsTheCompletedValue) {
  d.Show("p { width: 10px }");
  d.Rows.PlaceEditor(d.Rows.FindRow("width", 0));
  EXPECT_EQ(Key("a", EditCause::Typing), "a[uto]");
  EXPECT_EQ(changes, std::vector<std::string>{"width=auto"});
  EXPECT_FALSE(d.Rows.EditModified());
}

}  // namespace
}  // namespace stylewick
