/*
 * QuickJumpBox shows the rules of an analysed document in a combo box with nothing chosen. It
 * emits nodeChosen with a rule's node id when an entry is activated and mirrors SelectNode in the
 * combo's current index. Show(nullptr) empties it.
 */
#include "editor/app/quick_jump_box.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <vector>

#include "editor/core/tests/view_fixture.h"

namespace stylewick {
namespace {

using testing::AnalysedDocument;

// The comment is not a rule, so only the three rules a, #b and c, nested in @media, become
// entries.
const char* const kSheet = "/* top */\na { color: red }\n#b { margin: 0 }\n@media print { c { } }\n";

TEST(QuickJumpBox, ListsTheRulesWithNoneChosenAndTellsTheChoice) {
  AnalysedDocument document(kSheet);
  QuickJumpBox box;
  EXPECT_EQ(box.Label()->text(), " Jump to:");
  box.Show(&document);
  QComboBox* combo = box.Combo();
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(2), "c");
  EXPECT_EQ(combo->currentIndex(), -1);

  std::vector<int> chosen;
  QObject::connect(&box, &QuickJumpBox::nodeChosen, [&](int id) { chosen.push_back(id); });
  emit combo->activated(1);
  EXPECT_EQ(chosen, std::vector<int>{document.IdOf("#b")});
  box.SelectNode(document.IdOf("c"));
  EXPECT_EQ(combo->currentIndex(), 2);
  // A node without an entry clears the choice and emits nothing.
  box.SelectNode(document.IdOf("top"));  // no entry
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(chosen.size(), 1u);
  box.Show(nullptr);
  EXPECT_EQ(combo->count(), 0);
}

}  // namespace
}  // namespace stylewick
