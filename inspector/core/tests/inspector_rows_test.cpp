// The inspector's rows for a rule, and what a commit does to them and hands
// to the document.
#include <gtest/gtest.h>

#include "inspector/core/tests/inspector_fixture.h"

namespace stylewick {
namespace {

using testing::InspectedDocument;
using Lines = std::vector<std::string>;

// True when the exact line, indentation included, is among the lines.
bool Has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(InspectorRows, EmptyRuleShowsEveryPropertyGroupedAndAnEmptyCustomGroup) {
  InspectedDocument d;
  d.Show("p {}");
  const Lines lines = d.Lines();
  // Only the first six lines are compared exactly; the rest are checked only for whether they
  // contain a line.
  ASSERT_GE(lines.size(), 6u);
  const Lines top(lines.begin(), lines.begin() + 6);
  // Each line is two spaces per level, the name, then the kind in brackets. Undeclared properties
  // such as "margin [2]" have no value and no picture, and "Assigned" exists even when the rule is
  // empty.
  EXPECT_EQ(top, (Lines{"selector=p [1]", "style [10]", "  Assigned [8]", "  Box [7]", "    margin [2]", "    width [2]"}));
  EXPECT_TRUE(Has(lines, "    not-a-property [2]"));  // a group may name what the level does not define
  EXPECT_TRUE(Has(lines, "  z-index [2]"));           // no group takes it: directly under "style"
  // Every declaration here is known, and the rule has none anyway, so no "Unsupported" group is
  // made.
  EXPECT_FALSE(Has(lines, "  Unsupported [9]"));
  EXPECT_FALSE(Has(lines, "  secret [2]"));  // hidden
  EXPECT_FALSE(Has(lines, "  --* [2]"));     // a pattern name
  // The top "style" group starts open.
  EXPECT_TRUE(d.Group("style").Expanded);
}

TEST(InspectorRows, WithoutGroupsTheListIsAlphabetical) {
  InspectedDocument d;
  // This must be set before Show, because Show rebuilds the rows.
  d.Rows.UseClassification = false;
  d.Show("p {}");
  std::vector<std::string> names;
  for (const auto& row : d.Group("style").Children) names.push_back(row->Name);
  // "Assigned" still comes first; the property names follow in alphabetical order, with no group
  // rows between them.
  EXPECT_EQ(names, (Lines{"Assigned", "border", "border-color", "border-style", "border-top-style", "border-width",
                          "color", "cursor", "display", "margin", "margin-bottom", "margin-left", "margin-right",
                          "margin-top", "size", "text-transform", "width", "z-index"}));
}

TEST(InspectorRows, UnknownPropertyIsUnsupportedAndAssigned) {
  InspectedDocument d;
  d.Show("p { colour: red; color: red }");
  EXPECT_EQ(d.LinesUnder("Unsupported"), Lines{});  // FindRow skips groups
  // The unknown declaration's row is the tree's last line: level 2 under "Unsupported", kind 3, no
  // picture.
  EXPECT_EQ(d.Lines().back(), "    colour=red [3]");
  Lines assigned;
  testing::RowLines(d.Group("Assigned"), assigned);
  // Under "Assigned" both declarations appear in text order with picture 0, whether the property
  // is known or not.
  EXPECT_EQ(assigned, (Lines{"    colour=red [3,0]", "    color=red [2,0]"}));
  // "Unsupported" is the last child of "style".
  EXPECT_EQ(d.Group("Unsupported").IndexInParent + 1, int(d.Group("style").Children.size()));
}

TEST(InspectorRows, KnownDeclarationWithoutARowGetsOneUnderStyle) {
  InspectedDocument d;
  // Custom properties have no row of their own in the list, so each declaration gets one at level
  // 1 with picture 0.
  d.Show(":root { --bs-blue: #0d6efd; --bs-gap: 1rem }");
  const Lines lines = d.Lines();
  EXPECT_TRUE(Has(lines, "  --bs-blue=#0d6efd [2,0]"));
  EXPECT_TRUE(Has(lines, "  --bs-gap=1rem [2,0]"));
  EXPECT_FALSE(Has(lines, "  Unsupported [9]"));
}

TEST(InspectorRows, SpecialRuleListsItsPropertiesAlphabetically) {
  InspectedDocument d;
  d.Show("@page :first { size: auto }");
  // For an "@page" rule the properties are listed without groups. The declared size appears both
  // under "Assigned" and at level 1.
  EXPECT_EQ(d.Lines(), (Lines{"selector=@page :first [1]", "style [10]", "  Assigned [8]", "    size=auto [2,0]",
                              "  margin [2]", "  size=auto [2,0]"}));
  // Turning classification off for the special rule does not stick to the setting.
  EXPECT_TRUE(d.Rows.UseClassification);  // back on for the next rule
}

struct ShorthandCase {
  const char* Value;
  Lines SubRows;
  int Picture;
};

class ShorthandRows : public ::testing::TestWithParam<ShorthandCase> {};

// The shorthand's value is split over its sub-property rows, one value per row in list order.
TEST_P(ShorthandRows, ValueIsDistributedOverTheDynamicList) {
  InspectedDocument d;
  d.Show(std::string("p { margin: ") + GetParam().Value + " }");
  // margin is taken as the first child of "Box".
  PropRow& margin = *d.Group("Box").Children[0];
  ASSERT_EQ(margin.Name, "margin");
  Lines sub;
  testing::RowLines(margin, sub);
  EXPECT_EQ(sub, GetParam().SubRows);
  EXPECT_EQ(margin.Picture, GetParam().Picture);
}

INSTANTIATE_TEST_SUITE_P(
    InspectorRows, ShorthandRows,
    ::testing::Values(ShorthandCase{"1px 2px", {"      margin-top=1px [4]", "      margin-right=2px [4]"}, 0},
                      ShorthandCase{"1px", {"      margin-top=1px [4]"}, 0},
                      ShorthandCase{"1px foo",
                                    {"      margin-top=1px [4]", "      margin-right [4]", "      (unsupported)=foo [5]"},
                                    1}));

TEST(InspectorRows, ExpandedRowsSurviveARebuildByNameAndLevel) {
  InspectedDocument d;
  d.Show("p { color: red }\nq { margin: 0 }");
  // Expanded state is kept across rules by matching name and level. Box was not open before, so it
  // stays closed.
  d.Group("Text").Expanded = true;
  d.Rows.SetRule(SnapshotOf(*d.Rule(1)));
  d.Rows.Rebuild();
  EXPECT_TRUE(d.Group("Text").Expanded);
  EXPECT_FALSE(d.Group("Box").Expanded);
  EXPECT_TRUE(d.Group("style").Expanded);
}

TEST(InspectorRows, RefreshShowsNewValuesInTheRowsThereAre) {
  InspectedDocument d;
  d.Show("p { color: red; margin: 1px }");
  PropRow* color = d.Rows.FindRow("color", 0);
  d.Rows.PlaceEditor(color);
  // Only values change, and the declarations stay the same, so Refresh updates the existing rows
  // and returns true.
  d.document.Parse("p { color: redx; margin: 1px 2px }");
  ASSERT_TRUE(d.Rows.Refresh(SnapshotOf(*d.Rule(0))));
  EXPECT_EQ(d.Rows.FindRow("color", 0), color);  // the same rows, the editor still on its row
  EXPECT_EQ(d.Rows.EditedRow(), color);
  // The editor was not modified, so its text follows the new value.
  EXPECT_EQ(d.Rows.EditText(), "redx");
  // The invalid value is marked on the row the editor still sits on.
  EXPECT_EQ(color->Picture, rowpicture::Invalid);
  EXPECT_EQ(d.Group("Text").Children[0]->Value, "redx");
  // margin's sub-rows are split again, now two.
  EXPECT_EQ(d.Rows.FindRow("margin", 0)->Children.size(), 2u);
  // Another declaration needs new rows.
  d.document.Parse("p { color: red; margin: 1px; width: 0 }");
  // A third declaration means the rows do not match any more. Refresh returns false and, as the
  // next check shows, keeps the old two-declaration rule.
  EXPECT_FALSE(d.Rows.Refresh(SnapshotOf(*d.Rule(0))));
  EXPECT_EQ(d.Rows.Rule().Declarations.size(), 2u);
}

TEST(InspectorRows, FilterKeepsMatchingRowsAndDropsEmptyGroups) {
  InspectedDocument d;
  // "TOP" matches border-top-style and margin-top without regard to case. They show at level 1,
  // groups with no match are dropped, and "Assigned" stays although it is empty.
  d.Rows.Filter = "TOP";
  d.Show("p { color: red }");
  EXPECT_EQ(d.Lines(), (Lines{"selector=p [1]", "style [10]", "  Assigned [8]", "  border-top-style [2]",
                              "  margin-top [2]"}));
}

TEST(InspectorRows, FilterOpensTheGroupsItKeepsAndForgetsThemAfterwards) {
  InspectedDocument d;
  d.Show("p { color: red }");
  d.Rows.Filter = "colo";
  d.Rows.Rebuild();
  // The filter opens every group it keeps; clearing it brings back the earlier state, with Text
  // closed and style still open.
  EXPECT_TRUE(d.Group("Text").Expanded);
  d.Rows.Filter.clear();
  d.Rows.Rebuild();
  EXPECT_FALSE(d.Group("Text").Expanded);
  EXPECT_TRUE(d.Group("style").Expanded);
}

// --- Commits

std::string Text(const PropertyChange& c) {
  // Example: "display=block@1", with " selector" added for a change to the selector row.
  return c.Name + "=" + c.Value + "@" + std::to_string(c.Occurrence) + (c.Selector ? " selector" : "");
}

// A document whose rows hand their changes to a list, and a way to type into a row.
class InspectorRowsCommit : public ::testing::Test {
protected:
  InspectorRowsCommit() {
    // Each change handed to the document is collected as one text line.
    d.Rows.OnChange = [this](const PropertyChange& change) { changes.push_back(Text(change)); };
  }
  // Places the editor on row (null: the edited row), types text and presses
  // Enter; the changes handed over by that.
  Lines Enter(PropRow* row, const std::string& text) {
    // Counting from here returns only the changes this call caused.
    const size_t before = changes.size();
    if (row) d.Rows.PlaceEditor(row);
    d.Rows.SetEditText(text);
    d.Rows.EnterPressed();
    // The signed cast is for iterator arithmetic.
    return Lines(changes.begin() + long(before), changes.end());
  }
  InspectedDocument d;
  Lines changes;
};

TEST_F(InspectorRowsCommit, HandsTheChangeOverAndUpdatesTheTwin) {
  d.Show("p { display: -webkit-box; display: flex }");
  // The second "display" under "Assigned" is the second declaration.
  PropRow* second = d.Rows.FindRow("display", 1);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->Parent->Name, "Assigned");
  EXPECT_EQ(Enter(second, "block"), Lines{"display=block@1"});
  // Only the second declaration's rows change. The first display row in Text (child 2) still shows
  // "-webkit-box".
  EXPECT_EQ(d.Rows.FindRow("display", 0)->Value, "-webkit-box");  // the first declaration's rows stay
  EXPECT_EQ(d.Group("Text").Children[2]->Value, "-webkit-box");
  EXPECT_EQ(d.Rows.EditText(), "block");
  // After the commit the edit counts as unmodified, and its text is the committed value.
  EXPECT_FALSE(d.Rows.EditModified());
}

TEST_F(InspectorRowsCommit, EnterWithoutTypingChangesNothing) {
  d.Show("p { color: red }");
  d.Rows.PlaceEditor(d.Rows.FindRow("color", 0));
  // Enter with no typed text hands nothing over.
  d.Rows.EnterPressed();
  EXPECT_TRUE(changes.empty());
}

TEST_F(InspectorRowsCommit, EscapeRestoresTheValueBeforeTheLastChangeOfThatRowOnly) {
  d.Show("p { display: inline; color: red }");
  PropRow* display = d.Rows.FindRow("display", 0);
  Enter(display, "block");
  // Escape hands back the value from before the last commit as a second change with the same
  // occurrence.
  d.Rows.EscapePressed();
  EXPECT_EQ(changes, (Lines{"display=block@0", "display=inline@0"}));
  EXPECT_EQ(display->Value, "inline");

  // An old value belongs to its row: Esc elsewhere restores nothing.
  Enter(display, "flex");
  d.Rows.PlaceEditor(d.Rows.FindRow("color", 0));
  d.Rows.EscapePressed();
  // Three changes: block, inline and flex. Escape on the color row adds none.
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(InspectorRowsCommit, ValidateRefusesAnInvalidValue) {
  d.Show("p { width: 10px }");
  PropRow* width = d.Rows.FindRow("width", 0);
  // Validation refuses "wide": nothing is handed over, and both the row and the editor text keep
  // "10px".
  EXPECT_EQ(Enter(width, "wide"), Lines{});
  EXPECT_EQ(width->Value, "10px");
  EXPECT_EQ(d.Rows.EditText(), "10px");
}

TEST_F(InspectorRowsCommit, InvalidValueIsKeptAndMarked) {
  d.Show("p { color: red }");
  PropRow* color = d.Rows.FindRow("color", 0);
  // An invalid value is still handed over, but the row is marked Invalid and the edit text is red.
  EXPECT_EQ(Enter(color, "reddish"), Lines{"color=reddish@0"});
  EXPECT_EQ(color->Picture, rowpicture::Invalid);
  EXPECT_TRUE(d.Rows.EditTextRed());
  EXPECT_EQ(d.Group("Text").Children[0]->Picture, rowpicture::Invalid);  // the twin too
}

TEST_F(InspectorRowsCommit, ClearingAReadOnlyValueRemovesTheDeclaration) {
  d.Show("p { z-index: 2 }");
  // PlaceEditor returns the editor's set-up; z-index is read-only, so ClearValue is the way to
  // empty it, and it hands over an empty value.
  ASSERT_TRUE(d.Rows.PlaceEditor(d.Rows.FindRow("z-index", 0))->ReadOnly);
  d.Rows.ClearValue();
  EXPECT_EQ(changes, Lines{"z-index=@0"});
  // Both rows now show an undeclared property.
  EXPECT_EQ(d.Rows.FindRow("z-index", 0), nullptr);
  // After removal the row is found only with occurrence -1, as an undeclared property.
  EXPECT_NE(d.Rows.FindRow("z-index", -1), nullptr);
}

TEST_F(InspectorRowsCommit, EmptyingAnUndeclaredPropertyWritesNothing) {
  d.Show("p { color: red }");
  // An empty value on an undeclared row removes nothing, so nothing is handed over.
  EXPECT_EQ(Enter(d.Rows.FindRow("cursor"), ""), Lines{});
}

TEST_F(InspectorRowsCommit, SettingAnUndeclaredPropertyTiesItsRowsToTheNewDeclaration) {
  d.Show("p { color: red }");
  // Occurrence -1 marks a new declaration; afterwards the rows are found with occurrence 0.
  EXPECT_EQ(Enter(d.Rows.FindRow("text-transform"), "uppercase"), Lines{"text-transform=uppercase@-1"});
  ASSERT_NE(d.Rows.FindRow("text-transform", 0), nullptr);
  // Emptying it again removes that declaration.
  EXPECT_EQ(Enter(nullptr, ""), Lines{"text-transform=@0"});
}

TEST_F(InspectorRowsCommit, SubPropertyChangeRewritesTheWholeShorthand) {
  d.Show("p { margin: 1px 2px }");
  PropRow& margin = *d.Rows.FindRow("margin", 0);
  ASSERT_EQ(margin.Parent->Name, "Assigned");
  // A sub-property edit hands over the whole shorthand with the other values kept, still with the
  // shorthand's occurrence.
  EXPECT_EQ(Enter(margin.Children[0].get(), "3px"), Lines{"margin=3px 2px@0"});
  EXPECT_EQ(margin.Value, "3px 2px");
  // The twin in "Box" shows it, expanded again.
  PropRow& twin = *d.Group("Box").Children[0];
  EXPECT_EQ(twin.Value, "3px 2px");
  ASSERT_EQ(twin.Children.size(), 2u);
  EXPECT_EQ(twin.Children[0]->Value, "3px");
}

TEST_F(InspectorRowsCommit, ShorthandCommitExpandsItAgain) {
  d.Show("p { margin: 1px }");
  PropRow& margin = *d.Rows.FindRow("margin", 0);
  // Committing three values splits them again into three sub-rows, the third being margin-bottom.
  Enter(&margin, "1px 2px 3px");
  ASSERT_EQ(margin.Children.size(), 3u);
  EXPECT_EQ(margin.Children[2]->Name, "margin-bottom");
  EXPECT_EQ(margin.Children[2]->Value, "3px");
}

TEST_F(InspectorRowsCommit, RejectedChangeKeepsTheRowMarkedAndUntied) {
  d.Show("p { color: red }");
  // RejectChange is called from inside OnChange, during the commit.
  d.Rows.OnChange = [&](const PropertyChange&) { d.Rows.RejectChange("no"); };
  PropRow* row = d.Rows.FindRow("cursor");
  // The row is undeclared, so after the rejection it stays untied (occurrence -1), is marked
  // Invalid and keeps the given reason.
  Enter(row, "pointer;");
  EXPECT_EQ(row->Picture, rowpicture::Invalid);
  EXPECT_EQ(row->Occurrence, -1);
  EXPECT_EQ(d.Rows.RejectReason(), "no");
}

TEST_F(InspectorRowsCommit, SelectorRowChangeIsTheSelector) {
  d.Show("p { color: red }");
  // The selector row hands over occurrence -1 with the selector flag set.
  EXPECT_EQ(Enter(d.Rows.FindRow("selector"), "p, q"), Lines{"selector=p, q@-1 selector"});
}

TEST_F(InspectorRowsCommit, ModifiedEditIsCommittedBeforeTheEditorMoves) {
  d.Show("p { color: red }");
  PropRow* color = d.Rows.FindRow("color", 0);
  d.Rows.PlaceEditor(color);
  d.Rows.SetEditText("blue");
  // Moving the editor to another row first commits the modified edit of the row it leaves.
  d.Rows.PlaceEditor(d.Rows.NextRow(*color));
  EXPECT_EQ(changes, Lines{"color=blue@0"});
}

TEST(InspectorRows, NextAndPreviousWalkEveryRowInTreeOrder) {
  InspectedDocument d;
  d.Show("p {}");
  PropRow* row = d.Rows.FindRow("selector");
  int count = 0;
  // Counts the rows from selector to the end, then back from the last row; equal counts mean both
  // walks cover the same rows.
  for (PropRow* r = row; r; r = d.Rows.NextRow(*r)) ++count;
  int back = 0;
  PropRow* last = row;
  while (PropRow* next = d.Rows.NextRow(*last)) last = next;
  for (PropRow* r = last; r; r = d.Rows.PreviousRow(*r)) ++back;
  EXPECT_EQ(count, back);
  // From an open group, the next row is its first child.
  EXPECT_EQ(d.Rows.NextRow(d.Group("style"))->Name, "Assigned");
}

TEST(InspectorRows, ImportantIsShownOnTheDeclarationsRows) {
  InspectedDocument d;
  d.Show("p { color: red !important; display: block }");
  // The "!important" flag comes from the declaration, so the row under "Assigned" and its twin in
  // Text both show it.
  EXPECT_TRUE(d.Rows.RowImportant(*d.Rows.FindRow("color", 0)));
  EXPECT_TRUE(d.Rows.RowImportant(*d.Group("Text").Children[0]));
  EXPECT_FALSE(d.Rows.RowImportant(*d.Rows.FindRow("display", 0)));
}

// --- The in-place editor's set-up

struct ConfigCase {
  const char* Row;
  bool CursorPainting;
  EditorButton Button;
  ListPaintMode Paint;
  const char* FirstEntry;
  int Revert;
  bool ReadOnly;
};

class EditorSetUp : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(EditorSetUp, FollowsTheDefinition) {
  const ConfigCase& c = GetParam();
  InspectedDocument d;
  // This flag decides whether the cursor row's list is painted as cursors or as plain text.
  d.Rows.EnableCursorpainting = c.CursorPainting;
  d.Show("p { margin: 1px 2px }");
  // "margin-top" is taken as the first sub-row of the declared margin.
  PropRow* row = std::string(c.Row) == "margin-top" ? d.Rows.FindRow("margin", 0)->Children[0].get()
                                                    : d.Rows.FindRow(c.Row);
  const std::optional<EditorConfig> config = d.Rows.PlaceEditor(row);
  ASSERT_TRUE(config);
  EXPECT_EQ(config->Button, c.Button);
  EXPECT_EQ(config->PaintMode, c.Paint);
  EXPECT_EQ(config->Entries.empty() ? "" : config->Entries.front(), std::string(c.FirstEntry));
  EXPECT_EQ(config->RevertMode, c.Revert);
  EXPECT_EQ(config->ReadOnly, c.ReadOnly);
}

// Each case gives the row, the cursor-painting flag and the expected button, paint mode, first
// list entry, revert mode and read-only flag. The shorthand margin gets AddValue while its sub-row
// gets a drop-down, and the selector row gets Ellipsis with no entries.
INSTANTIATE_TEST_SUITE_P(
    InspectorRows, EditorSetUp,
    ::testing::Values(
        ConfigCase{"cursor", true, EditorButton::DropDown, ListPaintMode::Cursors, "auto", 0, false},
        ConfigCase{"cursor", false, EditorButton::DropDown, ListPaintMode::Plain, "auto", 0, false},
        ConfigCase{"border-top-style", true, EditorButton::DropDown, ListPaintMode::BorderStyles, "none", 0, false},
        ConfigCase{"color", true, EditorButton::DropDown, ListPaintMode::Colours, "Dialog (color)", 0, false},
        ConfigCase{"text-transform", true, EditorButton::DropDown, ListPaintMode::Plain, "uppercase", 0, false},
        ConfigCase{"margin", true, EditorButton::AddValue, ListPaintMode::Plain, "auto", 0, false},
        ConfigCase{"margin-top", true, EditorButton::DropDown, ListPaintMode::Plain, "Dialog (units)", 0, false},
        ConfigCase{"width", true, EditorButton::DropDown, ListPaintMode::Plain, "auto", 2, false},
        ConfigCase{"display", true, EditorButton::DropDown, ListPaintMode::Plain, "block", 1, false},
        ConfigCase{"z-index", true, EditorButton::DropDown, ListPaintMode::Plain, "auto", 0, true},
        ConfigCase{"selector", true, EditorButton::Ellipsis, ListPaintMode::Plain, "", 0, false}));

TEST(InspectorRows, GroupRowsGetNoEditor) {
  InspectedDocument d;
  d.Show("p {}");
  // For a group row PlaceEditor returns no set-up and leaves no edited row.
  EXPECT_FALSE(d.Rows.PlaceEditor(&d.Group("Box")));
  EXPECT_EQ(d.Rows.EditedRow(), nullptr);
}

}  // namespace
}  // namespace stylewick
