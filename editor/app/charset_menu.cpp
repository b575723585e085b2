/*
 * Builds the Charset menu from CharsetMenuEntries. A choice made from an entry or from the
 * "Charsets" dialog goes through ChooseCharset, which gives the charset and code page that
 * charsetChosen emits.
 */
#include "editor/app/charset_menu.h"

#include "editor/app/charsets_dialog.h"
#include "desktop/dialog_service.h"
#include "editor/core/charset_menu.h"

namespace stylewick {

CharsetMenu::CharsetMenu(DialogService& dialogs, QWidget* parent) : QMenu("Charset", parent), dialogs_(dialogs) {
  setObjectName("mnuCharset");
  connect(this, &QMenu::aboutToShow, this, &CharsetMenu::Fill);
  // The menu is also filled once here, so it has entries before it is first shown.
  Fill();
}

void CharsetMenu::Fill() {
  if (source_) current_ = source_();
  // clear() deletes the old actions, and their connections go with them, before the rebuild.
  clear();
  for (const CharsetMenuEntry& entry : CharsetMenuEntries(current_)) {
    QAction* action = addAction(QString::fromStdString(entry.Caption));
    action->setCheckable(true);
    action->setChecked(entry.Checked);
    action->setEnabled(entry.Enabled);
    const int value = entry.Value;
    connect(action, &QAction::triggered, this, [this, value] { Choose(value); });
  }
  addSeparator();
  connect(addAction("More..."), &QAction::triggered, this, &CharsetMenu::ChooseMore);
}

void CharsetMenu::ChooseMore() {
  if (source_) current_ = source_();
  CharsetsDialog dialog(current_, parentWidget());
  // Cancel leaves current_ unchanged and emits nothing. The same holds when Chosen is empty.
  if (!dialogs_.Run(dialog)) return;
  if (std::optional<int> chosen = dialog.Chosen()) Choose(*chosen);
}

void CharsetMenu::Choose(int charset) {
  // current_ is set before the emit, so a later fill without a source checks this choice.
  current_ = charset;
  const CharsetChoice choice = ChooseCharset(charset);
  emit charsetChosen(choice.Charset, choice.CodePage);
}

}  // namespace stylewick
