/*
 * Tests the template support. ListTemplateTabs builds a wizard tab, a common-templates tab from
 * the shipped folder, and one tab for each user subfolder. ReadTemplateText turns UTF-8,
 * BOM-marked UTF-16 and eight-bit files into the same UTF-8 text. UserTemplateFolder picks its
 * path from environment variables. Small helpers build dialog captions, preview pages and wizard
 * messages. The fixtures write files into a temporary folder, and ScopedVariable puts environment
 * variables back when a scope ends.
 */
#include "editor/core/templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "config_test_fixture.h"
#include "editor/core/config/config_paths.h"
#include "services/file_io.h"
#include "services/text_encoding.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable, or removes it when given nullptr, for the object's lifetime. On
// destruction it restores the earlier value, or removes the variable if it had none.
class ScopedVariable {
public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Saves the old value before changing it, so the destructor can put it back.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
  // Holds the caller's pointer rather than a copy, so the name has to outlive the object; string
  // literals do.
  const char* name_;
  std::optional<std::string> old_;
};

class TemplateFolders : public ::testing::Test {
protected:
  // Creates the parent folders first, so that nested paths such as "user/My Scripts/b.txt" can be
  // written.
  void Write(const std::string& relative, const std::string& bytes) {
    fs::create_directories(fs::path(temp.Path(relative)).parent_path());
    WriteFileAtomically(temp.Path(relative), bytes);
  }
  static std::vector<std::string> Captions(const TemplateTab& tab) {
    std::vector<std::string> out;
    for (const TemplateItem& item : tab.Items) out.push_back(item.Caption);
    return out;
  }

  TemporaryFolder temp;
};

TEST_F(TemplateFolders, WizardsAndCommonTemplatesComeFirstThenOneTabPerUserSubFolder) {
  Write("user/Zeta/z.txt", "z {}");
  Write("user/My Scripts/b.txt", "b {}");
  Write("user/My Scripts/a.TXT", "a {}");
  Write("user/My Scripts/notes.css", "not a template");
  Write("user/Scripts Modules/m.txt", "m {}");
  Write("user/loose.txt", "not in a tab");
  fs::create_directories(temp.Path("user/Empty"));

  // "inc" is never written, yet the common tab still lists simple.txt and advanced.txt under it.
  // Only .txt files inside user subfolders become items, matched in any letter case and listed by
  // name without the extension. Empty subfolders still get a tab.
  std::vector<TemplateTab> tabs = ListTemplateTabs(temp.Path("inc"), temp.Path("user"));
  ASSERT_EQ(tabs.size(), 6u);
  EXPECT_EQ(tabs[0].Caption, "Wizards");
  EXPECT_EQ(Captions(tabs[0]), (std::vector<std::string>{"Body", "IE Scrollbars", "Background", "List"}));
  for (const TemplateItem& item : tabs[0].Items) {
    EXPECT_TRUE(item.Wizard);
    EXPECT_TRUE(item.Path.empty());
  }
  EXPECT_EQ(tabs[1].Caption, "Common templates");
  EXPECT_EQ(Captions(tabs[1]), (std::vector<std::string>{"Simple template", "Body template"}));
  EXPECT_EQ(tabs[1].Items[0].Path, temp.Path("inc/simple.txt"));
  EXPECT_EQ(tabs[1].Items[1].Path, temp.Path("inc/advanced.txt"));

  EXPECT_EQ(tabs[2].Caption, "Empty");
  EXPECT_TRUE(tabs[2].Items.empty());
  EXPECT_EQ(tabs[3].Caption, "My Scripts");
  EXPECT_EQ(Captions(tabs[3]), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(tabs[3].Items[1].Path, temp.Path("user/My Scripts/b.txt"));
  EXPECT_EQ(tabs[3].Items[0].Icon, 0);
  EXPECT_EQ(tabs[4].Caption, "Scripts Modules");
  // The test expects icon 0 for "My Scripts", 1 for "Scripts Modules" and 2 for "Zeta".
  EXPECT_EQ(tabs[4].Items[0].Icon, 1);  // "Modules" wins over "Scripts"
  EXPECT_EQ(tabs[5].Caption, "Zeta");
  EXPECT_EQ(tabs[5].Items[0].Icon, 2);
}

TEST_F(TemplateFolders, MissingUserFolderGivesOnlyTheBuiltInTabs) {
  // A user folder that is missing, or a path that is empty, still leaves the two built-in tabs.
  EXPECT_EQ(ListTemplateTabs(temp.Path("inc"), temp.Path("nowhere")).size(), 2u);
  EXPECT_EQ(ListTemplateTabs(temp.Path("inc"), "").size(), 2u);
}

TEST_F(TemplateFolders, TemplateTextIsReadInWhateverEncodingItWasWritten) {
  const std::string text = "p::before { content: \"caf\xC3\xA9 \xE2\x82\xAC\" }";
  Write("t/utf8.txt", text);
  // Little-endian UTF-16 of the same text, after its byte order mark.
  Write("t/utf16.txt", "\xFF\xFE" + EncodeUtf16(text, false));
  // Holds the same text with é and € as single bytes; it has to read back as the UTF-8 text.
  Write("t/ansi.txt", "p::before { content: \"caf\xE9 \x80\" }");
  for (const char* name : {"t/utf8.txt", "t/utf16.txt", "t/ansi.txt"})
    EXPECT_EQ(ReadTemplateText(temp.Path(name)), text) << name;
  // A missing file throws FileError rather than giving empty text.
  EXPECT_THROW(ReadTemplateText(temp.Path("t/missing.txt")), FileError);
}

TEST(ShippedTemplates, SimpleAndAdvancedTemplatesComeWithTheProgram) {
  // The source tree's data folder: editor/core/tests/data is four levels below it.
  ConfigPaths paths("", (fs::path(STYLEWICK_TEST_DATA) / "../../../..").lexically_normal().string());
  const std::string folder = ShippedTemplateFolder(paths);
  EXPECT_EQ(ReadTemplateText(folder + "/simple.txt"), ".new {\n\n}\n");
  const std::string advanced = ReadTemplateText(folder + "/advanced.txt");
  // Each link-state rule in the shipped advanced template must set the font family, size 20px, a
  // hex colour and underline. Each rule is cut at its first closing brace.
  for (const char* selector : {"a:link {", "a:visited {", "a:hover {", "a:active {"}) {
    size_t at = advanced.find(selector);
    ASSERT_NE(at, std::string::npos) << selector;
    std::string rule = advanced.substr(at, advanced.find('}', at) - at);
    EXPECT_NE(rule.find("font-family: \"Times New Roman\";"), std::string::npos) << rule;
    EXPECT_NE(rule.find("font-size: 20px;"), std::string::npos) << rule;
    EXPECT_NE(rule.find("color: #"), std::string::npos) << rule;
    EXPECT_NE(rule.find("text-decoration: underline;"), std::string::npos) << rule;
  }
}

// The lookup order is STYLEWICK_CONFIG_DIR first, then an absolute XDG_DATA_HOME, then
// HOME/.local/share. A relative XDG_DATA_HOME is passed over.
TEST(UserTemplateFolder, LivesInTheOwnConfigFolderOrTheUsersDataHome) {
  {
    ScopedVariable own("STYLEWICK_CONFIG_DIR", "/tmp/own");
    EXPECT_EQ(UserTemplateFolder(), "/tmp/own/CSSTemplates");
  }
  // Keeps the variable removed for the rest of the test, so the later lookups fall through to
  // XDG_DATA_HOME and HOME.
  ScopedVariable own("STYLEWICK_CONFIG_DIR", nullptr);
  {
    ScopedVariable xdg("XDG_DATA_HOME", "/tmp/xdg");
    EXPECT_EQ(UserTemplateFolder(), "/tmp/xdg/stylewick/CSSTemplates");
  }
  ScopedVariable relative("XDG_DATA_HOME", "relative");
  ScopedVariable home("HOME", "/tmp/home");
  EXPECT_EQ(UserTemplateFolder(), "/tmp/home/.local/share/stylewick/CSSTemplates");
}

TEST(TemplateTexts, CaptionPreviewPageAndWizardNotice) {
  // Spaces become underscores, and tab and item are joined by "::" after "New - ".
  EXPECT_EQ(TemplateDialogCaption("Common templates", "Body template"), "New - Common_templates::Body_template");
  // The style block is placed between </title> and </head>. A page with neither comes back
  // unchanged.
  EXPECT_EQ(TemplatePreviewPage("<head><title>Title</title></head>", ".a {}"),
            "<head><title>Title</title>\n<style type=\"text/css\">\n.a {}\n</style></head>");
  EXPECT_EQ(TemplatePreviewPage("<p>no title</p>", ".a {}"), "<p>no title</p>");
  EXPECT_EQ(WizardNotImplementedMessage("/opt/sw/bin"), "/opt/sw/bin/Wizards/wizard: not implemented");
}

}  // namespace
}  // namespace stylewick
