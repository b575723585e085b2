#pragma once
// The "History" tab: the pages shown while the viewer runs, each once.

#include <QWidget>

#include "helpviewer/core/help_history.h"

class QListWidget;

namespace stylewick {

class HistoryTab : public QWidget {
  Q_OBJECT

public:
  explicit HistoryTab(HelpHistory& history, QWidget* parent = nullptr);

  // Shows the history as it is; selects the item of location when there is one.
  void Refill();
  void Select(const std::string& location);
  void Sort();
  void Clear();
  QListWidget& List() { return *list_; }

signals:
  void OpenAddress(const QString& address);

private:
  HelpHistory& history_;
  QListWidget* list_;
};

}  // namespace stylewick
