#pragma once
// The in-place editor's drop-down list: a popup window with a thin frame
// and a list of whole entries painted by DrawListItem. While it is open the
// keys move the selection, characters search incrementally, Enter and a
// click choose, and Esc or a click elsewhere close it without choosing.
// However it closes, it says once which entry was chosen, if any.

#include <QElapsedTimer>
#include <QFrame>
#include <string>
#include <vector>

#include "inspector/core/list_search.h"
#include "inspector/list_entry_painter.h"

class QListView;

namespace stylewick {

class PopupListModel;
class ListEntryDelegate;

class TZPopupList : public QFrame {
  Q_OBJECT
public:
  explicit TZPopupList(QWidget* parent = nullptr);
  ~TZPopupList() override;

  // The entries to show next, how they are painted and how high each is.
  void SetEntries(std::vector<std::string> entries, const ListEntryStyle& style, int entryHeight);
  // Shows the list at geometry (screen coordinates) with selected (-1: none) selected.
  void Open(const QRect& geometry, int selected);
  const std::vector<std::string>& Entries() const;
  const ListEntryStyle& Style() const { return style_; }
  int EntryHeight() const { return entryHeight_; }
  int SelectedIndex() const;
  QListView& View() const { return *view_; }
  // A press on this widget while the list is open only closes the list: the
  // press must not open it again (the drop-down button).
  void SetOpener(QWidget* opener) { opener_ = opener; }

signals:
  // The list was hidden; chosen is the entry's index, -1 when nothing was chosen.
  void closed(int chosen);

protected:
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Choose(int index);
  bool ListKey(const QKeyEvent& key);
  bool ListMouse(QEvent* event);
  void Select(int index);

  QListView* view_ = nullptr;
  PopupListModel* model_ = nullptr;
  ListEntryDelegate* delegate_ = nullptr;
  ListEntryStyle style_;
  int entryHeight_ = 24;
  QElapsedTimer clock_;
  ListSearch search_;
  QWidget* opener_ = nullptr;
  int chosen_ = -1;
};

}  // namespace stylewick
