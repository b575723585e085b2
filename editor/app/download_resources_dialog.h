#pragma once
// "Download resources": on its "CSS" page the text line, the list of a
// stylesheet's or page's resources (check mark, "Source", "Source URL",
// "Destination", state) with "Download selected resources" and "Abort"; on
// "Legend" what each state's icon means. Closing it aborts what still runs.

#include <QDialog>
#include <QIcon>

#include "editor/core/resource_download_list.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace stylewick {

class HttpClient;
class ResourceDownloads;

// The 16-pixel icon of a row state, told apart by shape as well as colour.
QIcon ResourceStateIcon(ResourceState state);

class DownloadResourcesDialog : public QDialog {
  Q_OBJECT
public:
  DownloadResourcesDialog(const QString& text, std::vector<ResourceRow> rows, const ResourceTarget& target,
                          HttpClient& client, QWidget* parent = nullptr);
  ~DownloadResourcesDialog() override;

  const ResourceDownloadList& List() const { return list_; }
  QLabel* TextLine() const { return text_; }
  QTreeWidget* Rows() const { return rows_; }
  QListWidget* Legend() const { return legend_; }
  QPushButton* DownloadButton() const { return download_; }
  QPushButton* AbortButton() const { return abort_; }

protected:
  void done(int result) override;

private:
  void ShowRow(int index);
  void OnItemChanged(QTreeWidgetItem* item, int column);
  void UpdateButtons();

  ResourceDownloadList list_;
  ResourceDownloads* downloads_;
  QLabel* text_;
  QTreeWidget* rows_;
  QListWidget* legend_;
  QPushButton* download_;
  QPushButton* abort_;
  QPushButton* close_;
  bool showing_ = false;
};

}  // namespace stylewick
