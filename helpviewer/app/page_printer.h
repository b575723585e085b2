#pragma once
// "Page setup" and "Print": the page layout chosen in the setup dialog is
// kept for the next print. Both dialogs run through the dialog service, so
// tests answer them without a window.

#include <QObject>
#include <QPageLayout>
#include <memory>

class QPrinter;
class QWidget;

namespace stylewick {

class DialogService;
class HelpPageView;

class PagePrinter : public QObject {
  Q_OBJECT

public:
  PagePrinter(HelpPageView& view, DialogService& dialogs, QWidget* parent);
  ~PagePrinter() override;

  void PageSetup();
  // Nothing while an earlier print is still going.
  void Print();
  bool Printing() const { return printing_; }
  const QPageLayout& Layout() const { return layout_; }

signals:
  void Finished(bool success);

private:
  QPrinter& Printer();

  HelpPageView& view_;
  DialogService& dialogs_;
  QWidget* parent_;
  std::unique_ptr<QPrinter> printer_;  // made on first use; printing is slow to set up
  QPageLayout layout_;
  bool printing_ = false;
};

}  // namespace stylewick
