#pragma once
// Files handed to the editor from outside: dropped on the text, or named on
// the command line. Stylesheets open as documents, pages as pages; a
// stylesheet named on the command line that does not exist yet opens as an
// empty, unsaved document with that name.

#include <QObject>
#include <QStringList>

class QAbstractScrollArea;

namespace stylewick {

class DocumentManager;

class OutsideFiles : public QObject {
  Q_OBJECT
public:
  // Takes drops on the text area of dropTarget (the editor).
  OutsideFiles(DocumentManager& documents, QAbstractScrollArea& dropTarget);

  // Stylesheets first, then pages; other files are ignored.
  void OpenDropped(const QStringList& paths);
  void OpenArguments(const QStringList& arguments);

private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  DocumentManager& documents_;
};

}  // namespace stylewick
