#pragma once
// "Page properties": the shown page's title, address, file type and, for a
// local file, its size on disk.

#include <QDialog>
#include <QUrl>

class QLabel;

namespace stylewick {

class PagePropertiesDialog : public QDialog {
  Q_OBJECT

public:
  PagePropertiesDialog(const QString& title, const QUrl& location, QWidget* parent = nullptr);

  // The shown value of a row ("Title", "Address", "Type", "Size"); empty when there is no such row.
  QString Value(const QString& row) const;
};

}  // namespace stylewick
