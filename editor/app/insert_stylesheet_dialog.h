/*
 * The dialog's result travels as an InsertStylesheetChoice: Link and ClearChecked come from the
 * buttons, and Checked holds the list's checked row indexes. Ask builds the dialog, runs it and
 * reads Choice; the accessors give direct access to the child widgets.
 */
#pragma once
// "Insert stylesheet": embeds the current stylesheet into a page or links its
// file there, optionally clearing the page's checked stylesheets first.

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

// Link is true only for an enabled, checked link button; false means embed.
struct InsertStylesheetChoice {
  bool Link = false;
  bool ClearChecked = false;
  std::vector<int> Checked;  // rows to clear
};

class InsertStylesheetDialog : public QDialog {
  Q_OBJECT
public:
  InsertStylesheetDialog(const std::string& page, const std::vector<PageStyleRow>& rows, bool canLink,
                         QWidget* parent = nullptr);

  PageStyleList* List() const { return list_; }
  QRadioButton* LinkButton() const { return link_; }
  QRadioButton* EmbedButton() const { return embed_; }
  QCheckBox* ClearBox() const { return clear_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  // Reads the widgets as they stand now, so it can be called at any time, not only after
  // acceptance.
  InsertStylesheetChoice Choice() const;

  static std::optional<InsertStylesheetChoice> Ask(DialogService& dialogs, const std::string& page,
                                                   const std::vector<PageStyleRow>& rows, bool canLink,
                                                   QWidget* parent);

private:
  PageStyleList* list_;
  QRadioButton* link_;
  QRadioButton* embed_;
  QCheckBox* clear_;
  QDialogButtonBox* buttons_;
};

}  // namespace stylewick
