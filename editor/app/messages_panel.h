#pragma once
// The messages panel: the messages of the current document's last analysis,
// in one of four arrangements. A click on a message asks the main window to
// move the caret to its position and prepares an information balloon that
// "Show error info" (or the context menu) shows for four seconds.

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTreeWidget>
#include <vector>

#include "editor/core/message_list.h"

class QAction;
class QFrame;

namespace stylewick {

class DialogService;
class TCssRoot;

class MessagesPanel : public QTreeWidget {
  Q_OBJECT
public:
  explicit MessagesPanel(DialogService& dialogs, QWidget* parent = nullptr);
  ~MessagesPanel() override;

  // Shows the messages of the document's last analysis; null empties the
  // panel. The panel keeps its own copy of them.
  void Show(const TCssRoot* document);
  // Empty until the next analysis.
  void Clear() { Show(nullptr); }
  // "OutputLevel" 0..3 and "OutputSorting" 0..3; both refill the panel.
  void SetOutputLevel(int outputLevel);
  void SetArrangement(int outputSorting);
  int OutputLevel() const { return outputLevel_; }
  int Arrangement() const { return arrangement_; }

  // The balloon of the last message click, when there was one.
  bool BalloonPrepared() const { return balloonPrepared_; }
  const MessageBalloon& PreparedBalloon() const { return balloon_; }
  bool BalloonVisible() const;
  void ShowBalloon();
  void CloseBalloon();

  // The rows as shown, one line each (also what "Save to file" writes).
  QStringList Lines() const;
  void SaveToFile();
  void CopyToClipboard();

  QAction* ShowErrorInfoAction() const { return showErrorInfo_; }
  QAction* SaveToFileAction() const { return saveToFile_; }
  QAction* CopyToClipboardAction() const { return copyToClipboard_; }

signals:
  // A message row was chosen; offset lies inside the document's text.
  void positionChosen(int offset);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  void Refill();
  void SortBy(int column);
  void ApplySort();
  void Choose(QTreeWidgetItem* item);
  const MessageRow* RowOf(const QTreeWidgetItem* item) const;

  DialogService& dialogs_;
  TCssErrorBuffer messages_;
  size_t textLength_ = 0;
  int outputLevel_ = 0;
  int arrangement_ = arrangement::Plain;
  std::vector<MessageRow> rows_;
  std::vector<const MessageRow*> flat_;  // what each item shows, by the index it keeps

  // A header click sorts the plain list; the choice stays for later fills.
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;

  bool choseOnPress_ = false;
  bool balloonPrepared_ = false;
  MessageBalloon balloon_;
  QPoint balloonAt_;
  QPointer<QFrame> balloonPopup_;

  QAction* showErrorInfo_;
  QAction* saveToFile_;
  QAction* copyToClipboard_;
};

}  // namespace stylewick
