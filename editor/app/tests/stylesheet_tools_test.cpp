// The whole-stylesheet tools and the "Rules" menu in the main window: each
// tool is one undo step that gives back the exact text, its result is what
// the command line makes with the same settings, and the rule commands leave
// the text and selection a person expects.

#include <QComboBox>
#include <QProcess>
#include <functional>

#include "editor/app/analysis_cycle.h"
#include "editor/app/convert_colors_dialog.h"
#include "editor/app/element_selector_dialog.h"
#include "editor/app/main_actions.h"
#include "editor/app/modulate_dialog.h"
#include "editor/app/rule_commands.h"
#include "editor/app/stylesheet_tools.h"
#include "editor/app/tests/main_window_fixture.h"

namespace stylewick {
namespace {

// A real-world stylesheet from the engine's test data; every whole-document tool case runs on it.
const std::string kBootstrap = std::string(STYLEWICK_SOURCE_DIR) + "/engine/tests/data/real/bootstrap.css";

// What stylewick-cli writes to standard output for args.
std::string Cli(const QStringList& args) {
  // The command-line program at STYLEWICK_CLI runs as a child process, with args passed as
  // separate arguments and not through a shell.
  QProcess cli;
  cli.start(STYLEWICK_CLI, args);
  // Waits up to 60 000 ms; a timeout or a nonzero exit only records a failure, and whatever
  // reached standard output is still returned.
  EXPECT_TRUE(cli.waitForFinished(60000)) << args.join(' ').toStdString();
  EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  return cli.readAllStandardOutput().toStdString();
}

// Uses the same focus-then-key helper as the search tests, plus short readers for the editor text,
// the tool and rule objects, the window's named actions and the selected node.
class StylesheetToolsTest : public MainWindowTest {
protected:
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Editor().setFocus();
    QTest::keyClick(&Editor(), key, modifiers);
    Settle();
  }
  std::string Text() const { return Editor().Utf8Text(); }
  StylesheetTools& Tools() const { return window->Tools(); }
  RuleCommands& Rules() const { return window->Rules(); }
  QAction* Action(const char* name) const { return window->Actions().Action(name); }
  // Text of the node that the analysis cycle has selected, or "(none)" when no node has that id,
  // so tests compare strings instead of reaching through a null pointer.
  std::string SelectedText() const {
    const TCSSNode* node = Current().NodeById(window->Cycle().SelectedNode());
    return node ? node->Text : std::string("(none)");
  }
};

// One whole-document tool: what it runs and the command line that makes the same text.
struct ToolCase {
  const char* Name;
  // Applies the tool to the window's tools object.
  std::function<void(StylesheetTools&)> Run;
  // Builds the expected text from the stylesheet's path and a scratch folder for files made along
  // the way.
  std::function<std::string(const std::string& file, const QString& scratch)> Expected;
};

// The command line sweeps the file with explicit choices, writes the result to swept.css in the
// scratch folder, then formats that file with the same specification. The Modulate case runs with
// SweeperSettings{}, so those defaults must keep giving the same text as these flags.
std::string Swept(const std::string& file, const QString& scratch) {
  const std::string swept = Cli({"sweep", "--unknown", "remove", "--invalid", "comment", "--at-rules", "keep",
                                 "--spec", "CSS Level 3", QString::fromStdString(file)});
  const QString sweptFile = scratch + "/swept.css";
  WriteBytes(sweptFile.toStdString(), swept);
  return Cli({"format", "--spec", "CSS Level 3", sweptFile});
}

// Each tool is paired with its command line. Only ColorsToPercentWebSafe passes true as the second
// argument, matching --web-safe.
const ToolCase kToolCases[] = {
    {"FormatAll", [](StylesheetTools& t) { t.FormatAll(); },
     [](const std::string& f, const QString&) { return Cli({"format", QString::fromStdString(f)}); }},
    {"ColorsToHex", [](StylesheetTools& t) { t.ConvertColorsTo(ColorTarget::Hex, false); },
     [](const std::string& f, const QString&) { return Cli({"colors", "--to", "hex", QString::fromStdString(f)}); }},
    {"ColorsToNamed", [](StylesheetTools& t) { t.ConvertColorsTo(ColorTarget::Named, false); },
     [](const std::string& f, const QString&) { return Cli({"colors", "--to", "named", QString::fromStdString(f)}); }},
    {"ColorsToRgb", [](StylesheetTools& t) { t.ConvertColorsTo(ColorTarget::Rgb, false); },
     [](const std::string& f, const QString&) { return Cli({"colors", "--to", "rgb", QString::fromStdString(f)}); }},
    {"ColorsToPercentWebSafe", [](StylesheetTools& t) { t.ConvertColorsTo(ColorTarget::PercentRgb, true); },
     [](const std::string& f, const QString&) {
       return Cli({"colors", "--to", "percent", "--web-safe", QString::fromStdString(f)});
     }},
    {"RemoveComments", [](StylesheetTools& t) { t.RemoveComments(); },
     [](const std::string& f, const QString&) { return Cli({"strip", "--comments", QString::fromStdString(f)}); }},
    {"Modulate", [](StylesheetTools& t) { t.ModulateWith("CSS Level 3", SweeperSettings{}); }, Swept},
};

class StylesheetToolsUndo : public StylesheetToolsTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(StylesheetToolsUndo, OneUndoGivesBackTheTextAndRedoTheCommandLinesResult) {
  // Opened from disk so the document starts unmodified and the tool's change is the step that undo
  // takes back.
  ASSERT_TRUE(Files().OpenDocument(kBootstrap));
  Settle();
  const std::string original = Text();
  const std::string expected = GetParam().Expected(kBootstrap, dir.path());
  // The tool must change the stylesheet, or the undo and redo checks below would pass without
  // testing anything.
  ASSERT_NE(expected, original);
  GetParam().Run(Tools());
  Settle();
  // EXPECT_TRUE on == keeps a failure from printing both full stylesheets, as EXPECT_EQ would.
  EXPECT_TRUE(Text() == expected) << "the tool's text differs from the command line's";
  EXPECT_TRUE(Current().Modified());
  // The document's Source follows the editor text after the tool has run.
  EXPECT_EQ(Current().Source, Text());
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Text() == original) << "one undo does not give back the text";
  EXPECT_EQ(Current().Source, original);
  // Ctrl+Shift+Z redoes the step and brings the command line's text back.
  Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Text() == expected);
}

INSTANTIATE_TEST_SUITE_P(StylesheetToolsOnBootstrap, StylesheetToolsUndo, ::testing::ValuesIn(kToolCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StylesheetToolsTest, ConvertColorsRunsItsDialogAndNamedColoursAreNeverMadeWebSafe) {
  Type("a { color: #ff0000; background-color: #123456 }");
  dialogs.script = [](QDialog& dialog) {
    auto& d = dynamic_cast<ConvertColorsDialog&>(dialog);
    d.SetWebSafe(true);
    EXPECT_TRUE(d.WebSafe());
    // Setting the target to named clears the web-safe box that was just set.
    d.SetTarget(ColorTarget::Named);
    EXPECT_FALSE(d.WebSafe());
    return true;
  };
  Action("actConvertColors")->trigger();
  Settle();
  EXPECT_EQ(dialogs.runs, 1);
  // "#ff0000" became "red"; only the first 15 characters are compared, so the second colour is not
  // checked here.
  EXPECT_EQ(Text().substr(0, 15), "a { color: red;");
  dialogs.script = [](QDialog& dialog) {
    dynamic_cast<ConvertColorsDialog&>(dialog).grab();  // painted as shown
    // Returning false cancels the dialog, so the second run leaves the text as the first run made
    // it.
    return false;
  };
  Action("actConvertColors")->trigger();
  Settle();
  EXPECT_EQ(Text().substr(0, 15), "a { color: red;");
}

TEST_F(StylesheetToolsTest, ToolsThatChangeNothingAddNoUndoStepAndLeaveTheDocumentUnmodified) {
  // Already formatted and without wrappers, so neither tool has anything to change.
  const std::string path = File("plain.css", "a {\n    color: red;\n}\n");
  ASSERT_TRUE(Files().OpenDocument(path));
  Settle();
  Tools().RemoveWrappers();
  Tools().FormatAll();
  Settle();
  EXPECT_EQ(Text(), "a {\n    color: red;\n}\n");
  EXPECT_FALSE(Current().Modified());
  EXPECT_FALSE(Editor().isUndoAvailable());
}

TEST_F(StylesheetToolsTest, AWholeTextToolKeepsCaretAndBookmarksWhereNothingChanged) {
  Type("/* note */\na { color: red }\nb { margin: 0 }\n");
  Editor().SetBookmark(3, 2, 0);
  const int caret = int(Text().find("margin"));
  Editor().SetCaretOffset(caret);
  Tools().RemoveComments();
  Settle();
  EXPECT_EQ(Text(), "\na { color: red }\nb { margin: 0 }\n");
  EXPECT_EQ(Editor().CaretOffset(), caret - 10);
  EXPECT_EQ(Editor().BookmarkAt(3).Line, 2);
}

TEST_F(StylesheetToolsTest, EncloseAndRemoveWrappersRoundTripInOneUndoStepEach) {
  Type("a { color: red }");
  Tools().EncloseInCData();
  Settle();
  EXPECT_EQ(Text(), "<![CDATA[\na { color: red }\n]]>");
  // After the wrapping, node 0 is selected.
  EXPECT_EQ(window->Cycle().SelectedNode(), 0);
  Tools().RemoveWrappers();
  Settle();
  // Removing the wrapper keeps the line breaks that enclosing added around the rule.
  EXPECT_EQ(Text(), "\na { color: red }\n");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), "<![CDATA[\na { color: red }\n]]>");
  Tools().EncloseInHtmlComment();
  Settle();
  // The HTML comment wraps the text as it stands, CDATA wrapper included, with each wrapper on its
  // own line.
  EXPECT_EQ(Text(), "<!--\n<![CDATA[\na { color: red }\n]]>\n-->");
}

TEST_F(StylesheetToolsTest, FormatSelectorRewritesOnlyTheInspectedRule) {
  Type("a{color:red;margin:0}\nb{color:blue}\n");
  // Offset 1 lies inside the "a" rule; selecting at the caret makes that rule the inspected node,
  // which enables the action.
  Editor().SetCaretOffset(1);
  window->Cycle().SelectNodeAtCaret(CaretMove::Key);
  Settle();
  ASSERT_TRUE(Action("actFormatSelector")->isEnabled());
  Action("actFormatSelector")->trigger();
  Settle();
  // The values are aligned: "color:" has 6 characters and "margin:" has 7, so they get two spaces
  // and one, and both values start at column 8 after the indent. The b rule stays compact.
  EXPECT_EQ(Text(), "a {\n    color:  red;\n    margin: 0\n}\nb{color:blue}\n");
  EXPECT_EQ(SelectedText().substr(0, 1), "a");
}

TEST_F(StylesheetToolsTest, ModulateIntoANewDocumentLeavesTheInputAndStoresTheChoices) {
  const std::string path = File("in.css", "a { colr: red; color: bogus; }\n");
  ASSERT_TRUE(Files().OpenDocument(path));
  Settle();
  dialogs.script = [](QDialog& dialog) {
    auto& d = dynamic_cast<ModulateDialog&>(dialog);
    d.SetSpecification("CSS Level 2");
    d.SetModifyInputFile(false);
    d.SetStrategies(1, 1, 2);
    return true;
  };
  Action("actSweep")->trigger();
  Settle();
  // The dialog's choices are kept in the stored sweeper settings.
  EXPECT_EQ(store.Values.Sweeper.CleanValues, 1);
  EXPECT_FALSE(store.Values.Sweeper.UseSameFile);
  // Because the input is not modified, the result opens in a second tab, which becomes the current
  // one.
  ASSERT_EQ(window->Tabs().count(), 2);
  EXPECT_EQ(Files().Current(), 1);
  // Both declarations are gone under the chosen settings: the unknown property "colr" and the
  // invalid value "bogus".
  EXPECT_EQ(Text(), "a {\n}\n");
  // The specification chosen in the dialog is also shown in the window's combo.
  EXPECT_EQ(window->SpecificationCombo().currentText(), "CSS Level 2");
  Files().ShowDocument(0);
  Settle();
  EXPECT_EQ(Text(), "a { colr: red; color: bogus; }\n");
  // The input tab keeps its text and stays unmodified.
  EXPECT_FALSE(Current().Modified());
}

TEST_F(StylesheetToolsTest, ModulateWithAnUnreadableSpecificationSaysWhyAndChangesNothing) {
  Type("a { colr: red }\n");
  SweeperSettings settings;
  settings.UseSameFile = false;
  // ModulateWith returns false when the specification cannot be read.
  EXPECT_FALSE(Tools().ModulateWith("No such level", settings));
  ASSERT_EQ(dialogs.notices.size(), 1u);
  // The notice names the specification with a ".lex" suffix; its text is printed if the check
  // fails.
  EXPECT_TRUE(dialogs.notices[0].second.contains("No such level.lex")) << dialogs.notices[0].second.toStdString();
  // No tab is opened, even though UseSameFile is false.
  EXPECT_EQ(window->Tabs().count(), 1);
  EXPECT_EQ(Text(), "a { colr: red }\n");
}

// --- The Rules menu.

TEST_F(StylesheetToolsTest, AddClassSelectorTwiceNumbersTheNewRules) {
  Action("actAddSelector")->trigger();
  Settle();
  // On an empty document the first class rule is ".new1", with an empty line between its braces.
  EXPECT_EQ(Text(), ".new1 {\n\n}");
  Action("actAddSelector")->trigger();
  Settle();
  // The second rule is numbered 2, goes on a new line and becomes the selected node.
  EXPECT_EQ(Text(), ".new1 {\n\n}\n.new2 {\n\n}");
  EXPECT_EQ(SelectedText().substr(0, 5), ".new2");
  Press(Qt::Key_Z, Qt::ControlModifier);
  // One Ctrl+Z removes only the second rule.
  EXPECT_EQ(Text(), ".new1 {\n\n}");
}

TEST_F(StylesheetToolsTest, NewSelectorsGoIntoTheSelectedMediaRule) {
  Type("@media print {\n}\n");
  window->Cycle().SelectNode(0);
  Settle();
  // Selecting node 0 makes the media rule the current one, the target for new rules.
  ASSERT_EQ(Rules().CurrentMediaRule(), 0);
  Action("actAddIDSelector")->trigger();
  Settle();
  // The ID rule goes inside the braces, indented by four spaces, with the same empty body.
  EXPECT_EQ(Text(), "@media print {\n    #new1 {\n\n    }\n}\n");
}

TEST_F(StylesheetToolsTest, AddElementSelectorInsertsWhatThePreviewShows) {
  Type("a { }");
  dialogs.script = [](QDialog& dialog) {
    auto& d = dynamic_cast<ElementSelectorDialog&>(dialog);
    // The suffix stays disabled until the kind changes; kind 2 enables it, and the preview then
    // ends in ".new1".
    EXPECT_FALSE(d.SuffixEnabled());
    d.SetElement("input[type=\"radio\"]");
    d.SetKind(2);
    EXPECT_TRUE(d.SuffixEnabled());
    EXPECT_EQ(d.PreviewText(), "input[type=\"radio\"].new1");
    return true;
  };
  Action("actAddElementSelector")->trigger();
  Settle();
  // The inserted selector is exactly the preview text, placed after the existing rule on a new
  // line.
  EXPECT_EQ(Text(), "a { }\ninput[type=\"radio\"].new1 {\n\n}");
}

TEST_F(StylesheetToolsTest, AddCharsetRuleAsksWhenTheSheetHasOneAndNoKeepsTheText) {
  Type("@charset \"UTF-8\";\na { }");
  // The scripted answer No goes to the one question asked.
  dialogs.answers = {DialogService::Answer::No};
  Action("actAddCharset")->trigger();
  Settle();
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions[0], "At most one @charset rule may appear in a style sheet. Insert anyway?");
  EXPECT_EQ(Text(), "@charset \"UTF-8\";\na { }");
}

TEST_F(StylesheetToolsTest, MovingALastDeclarationWithoutSemicolonUpAddsIt) {
  Type("a {\n    color: red;\n    margin: 0\n}\n");
  // The caret sits one character into "margin" in the last declaration, and selecting by mouse
  // makes that declaration the node.
  Editor().SetCaretOffset(int(Text().find("margin")) + 1);
  window->Cycle().SelectNodeAtCaret(CaretMove::Mouse);
  Settle();
  ASSERT_TRUE(Action("actNodeUp")->isEnabled());
  // Down is disabled because the declaration is already last.
  EXPECT_FALSE(Action("actNodeDown")->isEnabled());
  Action("actNodeUp")->trigger();
  Settle();
  // Once above "color", margin is no longer last, so it gains a semicolon, and color keeps its
  // own.
  EXPECT_EQ(Text(), "a {\n    margin: 0;\n    color: red;\n}\n");
  // The caret follows the moved declaration to its start.
  EXPECT_EQ(Editor().CaretOffset(), int(Text().find("margin")));
}

TEST_F(StylesheetToolsTest, DeleteComponentSelectsThePreviousNode) {
  Type("a { }\nb { }\nc { }\n");
  // Children[1] is the "b" rule.
  window->Cycle().SelectNode(Current().Children[1]->Id);
  Settle();
  ASSERT_TRUE(Action("actDeleteSelector")->isEnabled());
  Action("actDeleteSelector")->trigger();
  Settle();
  // The rule's text is removed but its line break stays, which leaves an empty line.
  EXPECT_EQ(Text(), "a { }\n\nc { }\n");
  // The selection moves to the node before it, "a".
  EXPECT_EQ(SelectedText().substr(0, 1), "a");
}

}  // namespace
}  // namespace stylewick

namespace stylewick {
namespace {

// Every command that edits the text is one undo step: run on a small sheet
// with the caret in the "margin" declaration, one Ctrl+Z gives back the text.
struct StepCase {
  const char* Name;
  const char* Action;
};

// Each case names an action by its object name in the window's action list.
const StepCase kStepCases[] = {
    {"AddClassSelector", "actAddSelector"}, {"AddMediaRule", "actAddmediaRule"},
    {"AddImportRule", "actAddImportRule"},  {"AddCharsetRule", "actAddCharset"},
    {"AddComment", "actAddComment"},        {"MoveUp", "actNodeUp"},
    {"MoveDown", "actNodeDown"},            {"FormatSelector", "actFormatSelector"},
    {"SwitchImportant", "actSwithcImportant"}, {"DeleteProperty", "actDeleteProperty"},
    {"FormatAll", "actFormatSource"},       {"RemoveComments", "actRemoveComments"},
    {"EncloseInCData", "actEncloseInCData"}, {"EncloseInHtmlComment", "actEncloseInHTML"},
};

class StylesheetToolsUndoStep : public StylesheetToolsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StylesheetToolsUndoStep, OneUndoGivesBackTheText) {
  // The dense rule has declarations before and after "margin", so Up and Down are both enabled,
  // and the comment and the second rule give the whole-text tools something to change.
  const std::string original = "/* head */\na{color:red;margin:0;padding:1px}\nb { }\n";
  Type(original);
  // Two characters into "margin", inside that declaration.
  Editor().SetCaretOffset(int(original.find("margin")) + 2);
  window->Cycle().SelectNodeAtCaret(CaretMove::Mouse);
  Settle();
  QAction* action = Action(GetParam().Action);
  // Every listed action must be enabled with this caret; the action name is printed on failure.
  ASSERT_TRUE(action->isEnabled()) << GetParam().Action;
  action->trigger();
  Settle();
  // The action must have changed the text, so that the undo check tests something.
  ASSERT_NE(Text(), original);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(), original);
}

INSTANTIATE_TEST_SUITE_P(StylesheetToolsOnASmallSheet, StylesheetToolsUndoStep, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace stylewick
