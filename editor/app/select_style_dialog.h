#pragma once
// "Select style": which of a page's stylesheets to edit, or "Merge styles"
// into one new linked file or one embedded block.

#include <QDialog>
#include <optional>
#include <vector>

#include "editor/core/page_style_rows.h"

class QCheckBox;
class QDialogButtonBox;
class QRadioButton;

namespace stylewick {

class DialogService;
class PageStyleList;

struct SelectStyleChoice {
  int Row = -1;       // the chosen stylesheet; -1 when merging
  bool Merge = false;
  bool MergeIntoLink = true;  // "Create new stylesheet file and link into HTML file"
};

class SelectStyleDialog : public QDialog {
  Q_OBJECT
public:
  SelectStyleDialog(const std::string& page, const std::vector<PageStyleRow>& rows, QWidget* parent = nullptr);

  PageStyleList* List() const { return list_; }
  QCheckBox* MergeBox() const { return merge_; }
  QRadioButton* MergeEmbedButton() const { return embed_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  SelectStyleChoice Choice() const;

  static std::optional<SelectStyleChoice> Ask(DialogService& dialogs, const std::string& page,
                                              const std::vector<PageStyleRow>& rows, QWidget* parent);

private:
  void UpdateStates();

  PageStyleList* list_;
  QCheckBox* merge_;
  QRadioButton* link_;
  QRadioButton* embed_;
  QDialogButtonBox* buttons_;
};

}  // namespace stylewick
