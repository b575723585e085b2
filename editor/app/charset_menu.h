#pragma once
// The "Charset" menu: "DEFAULT_CHARSET" and the character sets by name, the
// current one checked, a separator and "More...", which opens the "Charsets"
// dialog. Filled each time it opens.

#include <QMenu>
#include <functional>

namespace stylewick {

class DialogService;

class CharsetMenu : public QMenu {
  Q_OBJECT
public:
  CharsetMenu(DialogService& dialogs, QWidget* parent = nullptr);

  // The character set of the current document, checked when the menu opens.
  void SetCurrent(int charset) { current_ = charset; }
  // Asked for the current character set each time the menu opens, so the
  // menu follows tab changes without being told.
  void SetCurrentSource(std::function<int()> source) { source_ = std::move(source); }
  int Current() const { return current_; }
  // Rebuilds the entries (taking the current character set from the source,
  // when there is one); runs when the menu is about to show.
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
  std::function<int()> source_;
};

}  // namespace stylewick
