#pragma once
// A shown, active window with the inspector's grid over a document of the
// inspector's test level, a line edit after it to take the focus, and the
// changes the grid hands over. Keys go to the focused widget, as a person's do.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <tuple>
#include <vector>

#include "desktop/utf8_text.h"
#include "engine/document.h"
#include "engine/node_tree.h"
#include "engine/spec_file.h"
#include "inspector/list_button.h"
#include "inspector/property_grid.h"
#include "inspector/property_row_model.h"

namespace stylewick {

// name, value, occurrence, selector
using Change = std::tuple<QString, QString, int, bool>;
using Changes = std::vector<Change>;

class GridWindowTest : public ::testing::Test {
protected:
  explicit GridWindowTest(const char* sheet) {
    LoadDictionary(document, std::string(STYLEWICK_TEST_DATA) + "/inspector.lex");
    document.Parse(sheet);
    auto* layout = new QVBoxLayout(&window);
    grid = new TCSSPropEditor;
    after = new QLineEdit;
    after->setObjectName("After");
    layout->addWidget(grid);
    layout->addWidget(after);
    QObject::connect(grid, &TCSSPropEditor::changed, [this](const QString& name, const QString& value,
                                                            int occurrence, bool selector) {
      changes.emplace_back(name, value, occurrence, selector);
    });
    window.resize(460, 720);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    ShowRule(0);
  }
  // What the test left is painted, so faults at paint time fail it.
  ~GridWindowTest() override { window.grab(); }

  void ShowRule(int rule) {
    TCssSelectorNode* node = nullptr;
    for (TCSSNode* n : document.Nodes)
      if (IsExactRule(n) && rule-- == 0) node = static_cast<TCssSelectorNode*>(n);
    ASSERT_NE(node, nullptr);
    grid->Rows().SetDictionary(&document.Dictionary().Dictionary());
    grid->Rows().SetRule(SnapshotOf(*node));
    grid->Rebuild();
  }
  // The grid has the keyboard and the editor sits on the row FindRow gives.
  void EditRow(const QString& name) {
    grid->setFocus();
    grid->SelectPropertyRow(name);
    ASSERT_EQ(grid->SelectedRowName(), name);
    ASSERT_TRUE(grid->ValueEdit().isVisible());
    ASSERT_EQ(QApplication::focusWidget(), &grid->ValueEdit());
  }
  // Keys go where a person's keys go: to the widget that has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

  QModelIndex IndexOf(const QString& name, int column = PropertyRowModel::NameColumn) {
    return grid->Model().IndexOf(grid->Rows().FindRow(ToUtf8(name)), column);
  }
  QString Shown(const QModelIndex& index) { return index.data(Qt::AccessibleTextRole).toString(); }
  QString ValueOf(const QString& name) { return Shown(IndexOf(name, PropertyRowModel::ValueColumn)); }
  // The edit lies over the value cell of the edited row, its button (when
  // the row has one) at the cell's right end, as high as the edit.
  void ExpectEditOn(const QString& name) {
    const QRect cell = grid->visualRect(IndexOf(name, PropertyRowModel::ValueColumn));
    const QRect edit = grid->ValueEdit().geometry();
    EXPECT_EQ(edit.top(), cell.top() + 1) << name.toStdString();
    EXPECT_EQ(edit.bottom(), cell.bottom() - 2) << name.toStdString();
    EXPECT_EQ(edit.left(), grid->header()->sectionViewportPosition(PropertyRowModel::ValueColumn) + 1);
    const QWidget& button = grid->ListButton();
    int right = edit.right();
    if (button.isVisible()) {
      EXPECT_EQ(button.geometry().left(), edit.right() + 1) << name.toStdString();
      EXPECT_EQ(button.geometry().top(), edit.top()) << name.toStdString();
      EXPECT_EQ(button.height(), edit.height()) << name.toStdString();
      right = button.geometry().right();
    }
    EXPECT_EQ(right, grid->viewport()->rect().right() - 1);
    EXPECT_EQ(grid->ValueEdit().text(), ValueOf(name));
  }

  TCssRoot document;
  QWidget window;
  TCSSPropEditor* grid;
  QLineEdit* after;
  Changes changes;
};

}  // namespace stylewick
