#pragma once
// "Charsets": every known character set with its code page and description;
// OK once one is chosen.

#include <QDialog>
#include <optional>

class QDialogButtonBox;
class QTreeWidget;

namespace stylewick {

class CharsetsDialog : public QDialog {
  Q_OBJECT
public:
  // current is selected when it is in the list.
  explicit CharsetsDialog(int current, QWidget* parent = nullptr);

  QTreeWidget* List() const { return list_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  bool OkEnabled() const;
  std::optional<int> Chosen() const;

private:
  QTreeWidget* list_;
  QDialogButtonBox* buttons_;
};

}  // namespace stylewick
