#pragma once
// The "Content" tab: the content tree and its "Find:" box.

#include <QWidget>

#include "helpviewer/core/help_content.h"

class QLineEdit;
class QStandardItemModel;
class QTreeView;

namespace stylewick {

class ContentTab : public QWidget {
  Q_OBJECT

public:
  ContentTab(HelpContent& content, const int& maxListLength, QWidget* parent = nullptr);

  void Refill();
  // Selects the topic of the page shown, when there is one.
  void SelectLocation(const std::string& location);
  // Opens the selected item: its address, or its directory page.
  void OpenSelected();
  QTreeView& Tree() { return *tree_; }
  QLineEdit& FindBox() { return *find_; }

signals:
  void OpenAddress(const QString& address);
  void Problem(const QString& message);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Find(const QString& text);
  void Select(const HelpItemPath& path);

  HelpContent& content_;
  const int& maxListLength_;
  QLineEdit* find_;
  QTreeView* tree_;
  QStandardItemModel* model_;
};

}  // namespace stylewick
