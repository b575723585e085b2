#include "editor/app/print_commands.h"

#include <QPrinter>

namespace stylewick {

struct PrintCommands::Impl {
  QPrinter printer;
};

PrintCommands::PrintCommands(MainActions&, CssEditor&, AnalysisCycle&, PrintSettings&, DialogService&, QWidget*,
                             QObject* parent)
    : QObject(parent), impl_(std::make_unique<Impl>()) {}

PrintCommands::~PrintCommands() = default;

void PrintCommands::Print() {}
void PrintCommands::ShowPreview() {}
PrintPreviewWindow* PrintCommands::Preview() const { return nullptr; }
QPrinter& PrintCommands::Printer() { return impl_->printer; }

}  // namespace stylewick
