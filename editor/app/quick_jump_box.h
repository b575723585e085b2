#pragma once
// The "Quick jump" list: one entry per rule of the current document.
// Choosing an entry asks the main window to select that rule.

#include <QWidget>
#include <vector>

#include "editor/core/navigator_tree.h"

class QComboBox;
class QLabel;

namespace stylewick {

class TCssRoot;

class QuickJumpBox : public QWidget {
  Q_OBJECT
public:
  explicit QuickJumpBox(QWidget* parent = nullptr);

  // Lists the document's rules with no entry chosen; null empties the list.
  void Show(const TCssRoot* document);
  // Shows the rule's entry, or none when the node has no entry; emits nothing.
  void SelectNode(int id);

  QComboBox* Combo() const { return combo_; }
  QLabel* Label() const { return label_; }

signals:
  void nodeChosen(int id);

private:
  QLabel* label_;
  QComboBox* combo_;
  std::vector<QuickJumpEntry> shown_;  // what the list holds
};

}  // namespace stylewick
