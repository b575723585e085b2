#pragma once
// The "Charset" menu: "DEFAULT_CHARSET" and the character sets by name, the
// current one checked, a separator and "More...", which opens the "Charsets"
// dialog. Filled each time it opens.

#include <QMenu>

namespace stylewick {

class DialogService;

class CharsetMenu : public QMenu {
  Q_OBJECT
public:
  CharsetMenu(DialogService& dialogs, QWidget* parent = nullptr);

  // The character set of the current document, checked when the menu opens.
  void SetCurrent(int charset) { current_ = charset; }
  int Current() const { return current_; }
  // Rebuilds the entries; runs when the menu is about to show.
  void Fill();
  // Runs the "Charsets" dialog, as "More..." does.
  void ChooseMore();

signals:
  // Set the editor font's and the document's character set and code page.
  void charsetChosen(int charset, int codePage);

private:
  void Choose(int charset);

  DialogService& dialogs_;
  int current_ = 1;
};

}  // namespace stylewick
