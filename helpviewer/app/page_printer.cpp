/*
 * Runs the page setup and print dialogs on one printer, created when first needed. The page layout
 * is kept in layout_ and applied to the printer before either dialog. Print hands the printer to
 * the view and reports the result through Finished.
 */
#include "helpviewer/app/page_printer.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "desktop/dialog_service.h"
#include "helpviewer/app/help_page_view.h"

namespace stylewick {

PagePrinter::PagePrinter(HelpPageView& view, DialogService& dialogs, QWidget* parent)
    : QObject(parent), view_(view), dialogs_(dialogs), parent_(parent) {}

PagePrinter::~PagePrinter() = default;

QPrinter& PagePrinter::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    layout_ = printer_->pageLayout();
  }
  return *printer_;
}

void PagePrinter::PageSetup() {
  QPrinter& printer = Printer();
  printer.setPageLayout(layout_);
  QPageSetupDialog dialog(&printer, parent_);
  // A cancelled setup leaves layout_ unchanged, and layout_ is applied to the printer again before
  // the next dialog.
  if (dialogs_.Run(dialog)) layout_ = printer.pageLayout();
}

void PagePrinter::Print() {
  if (printing_) return;
  QPrinter& printer = Printer();
  printer.setPageLayout(layout_);
  QPrintDialog dialog(&printer, parent_);
  if (!dialogs_.Run(dialog)) return;
  // printing_ stays set until the view's callback runs, so another Print before then returns at
  // once.
  printing_ = true;
  view_.Print(printer, [this](bool success) {
    printing_ = false;
    emit Finished(success);
  });
}

}  // namespace stylewick
