#pragma once
// The "Links" tab: the links of the page shown, "Link" and "URL".

#include <QWidget>
#include <vector>

#include "helpviewer/app/help_page_view.h"

class QTreeWidget;

namespace stylewick {

class LinksTab : public QWidget {
  Q_OBJECT

public:
  explicit LinksTab(QWidget* parent = nullptr);

  void Fill(const std::vector<PageLink>& links);
  QTreeWidget& List() { return *list_; }

signals:
  void OpenAddress(const QString& address);

private:
  QTreeWidget* list_;
};

}  // namespace stylewick
