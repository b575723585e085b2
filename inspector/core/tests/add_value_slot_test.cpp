// The add-value button: one more value row for a shorthand whose
// sub-properties follow the number of its values.
#include <gtest/gtest.h>

#include "inspector/core/tests/inspector_fixture.h"

namespace stylewick {
namespace {

using testing::InspectedDocument;
using Lines = std::vector<std::string>;

// Records what a view model would be told.
class InsertRecorder : public RowObserver {
public:
  // Writes the inserted range. One row added at index 1 of margin gives "insert margin 1-1".
  void BeginInsertChildren(const PropRow& parent, int first, int last) override {
    calls.push_back("insert " + parent.Name + " " + std::to_string(first) + "-" + std::to_string(last));
  }
  void EndInsertChildren() override { calls.push_back("end"); }
  // Removals and resets are recorded without detail; the tests only check that none happen.
  void BeginRemoveChildren(const PropRow&, int, int) override { calls.push_back("remove"); }
  void BeginReset() override { calls.push_back("reset"); }
  Lines calls;
};

class AddValueSlot : public ::testing::Test {
protected:
  // Shows the rule and places the editor on its declaration of name.
  PropRow& Edit(const std::string& rule, const std::string& name) {
    d.Show(rule);
    PropRow* row = d.Rows.FindRow(name, 0);
    EXPECT_NE(row, nullptr);
    d.Rows.PlaceEditor(row);
    // The observer is set after showing and placing the editor, so calls holds only what
    // AddValueSlot does.
    d.Rows.SetObserver(&recorder);
    return *row;
  }
  // The row's children without their indent.
  Lines Slots(const PropRow& row) {
    Lines lines;
    testing::RowLines(row, lines);
    // Indentation is stripped so the lines compare the same whatever the row's level.
    for (std::string& line : lines) line.erase(0, line.find_first_not_of(' '));
    return lines;
  }
  InspectedDocument d;
  InsertRecorder recorder;
};

TEST_F(AddValueSlot, AddsEmptySubPropertyRowsUpToMaxValues) {
  PropRow& margin = Edit("p { margin: 1px }", "margin");
  ASSERT_EQ(d.Rows.Editor()->Button, EditorButton::AddValue);
  // The row is collapsed first, to check that adding a slot opens it again.
  margin.Expanded = false;
  EXPECT_TRUE(d.Rows.AddValueSlot());
  // The new row has no value: "margin-right [4]" carries only its kind.
  EXPECT_EQ(Slots(margin), (Lines{"margin-top=1px [4]", "margin-right [4]"}));
  EXPECT_TRUE(margin.Expanded);
  // The new row carries its shorthand's occurrence, 0 here.
  EXPECT_EQ(margin.Children[1]->Occurrence, 0);
  EXPECT_EQ(margin.Children[1]->Parent, &margin);
  EXPECT_EQ(margin.Children[1]->IndexInParent, 1);
  EXPECT_EQ(recorder.calls, (Lines{"insert margin 1-1", "end"}));
  EXPECT_TRUE(d.Rows.AddValueSlot());
  EXPECT_TRUE(d.Rows.AddValueSlot());
  EXPECT_EQ(Slots(margin),
            (Lines{"margin-top=1px [4]", "margin-right [4]", "margin-bottom [4]", "margin-left [4]"}));
  // "max-values: 4".
  EXPECT_FALSE(d.Rows.AddValueSlot());
  EXPECT_EQ(margin.Children.size(), 4u);
  EXPECT_EQ(margin.Value, "1px");  // nothing is written until a value is typed
}

TEST_F(AddValueSlot, RowsTakeTheNamesOfTheLongerListAndFourIsTheLimitWithoutMaxValues) {
  PropRow& border = Edit("p { border: solid }", "border");
  ASSERT_EQ(Slots(border), (Lines{"border-style=solid [4]"}));
  // Two values need the two-value names, so the only row is renamed from border-style to
  // border-width and keeps "solid" at index 0.
  EXPECT_TRUE(d.Rows.AddValueSlot());
  // Renamed, the value left where it was.
  EXPECT_EQ(Slots(border), (Lines{"border-width=solid [4]", "border-style [4]"}));
  EXPECT_TRUE(d.Rows.AddValueSlot());
  EXPECT_TRUE(d.Rows.AddValueSlot());
  EXPECT_EQ(border.Children.size(), 4u);
  EXPECT_EQ(border.Children[3]->Name, "border-image");
  EXPECT_FALSE(d.Rows.AddValueSlot());  // the level lists five, but four is the most without "max-values"
  EXPECT_EQ(border.Children.size(), 4u);
}

TEST_F(AddValueSlot, UnsupportedIsNeitherCountedNorRenamedAndStaysLast) {
  PropRow& margin = Edit("p { margin: 1px foo }", "margin");
  // The "(unsupported)" row is kind 5 and is not counted as a value slot.
  ASSERT_EQ(Slots(margin), (Lines{"margin-top=1px [4]", "margin-right [4]", "(unsupported)=foo [5]"}));
  EXPECT_TRUE(d.Rows.AddValueSlot());
  EXPECT_EQ(Slots(margin),
            (Lines{"margin-top=1px [4]", "margin-right [4]", "margin-bottom [4]", "(unsupported)=foo [5]"}));
  // The new row goes in at index 2, before "(unsupported)", and that row moves to index 3.
  EXPECT_EQ(recorder.calls, (Lines{"insert margin 2-2", "end"}));
  EXPECT_EQ(margin.Children[3]->IndexInParent, 3);
  EXPECT_TRUE(d.Rows.AddValueSlot());
  // The second call reached margin-left, the fourth value, so no further slot is allowed.
  EXPECT_FALSE(d.Rows.AddValueSlot());
  EXPECT_EQ(Slots(margin), (Lines{"margin-top=1px [4]", "margin-right [4]", "margin-bottom [4]", "margin-left [4]",
                                  "(unsupported)=foo [5]"}));
}

TEST_F(AddValueSlot, NothingForRowsWithoutADynamicList) {
  Edit("p { color: red }", "color");
  EXPECT_FALSE(d.Rows.AddValueSlot());
  // With the editor hidden there is no edited row, so this also returns false; no notification is
  // recorded in either case.
  d.Rows.HideEditor();
  EXPECT_FALSE(d.Rows.AddValueSlot());
  EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
}  // namespace stylewick
