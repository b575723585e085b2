#include "editor/app/full_screen_view.h"

#include <QMainWindow>

namespace stylewick {

struct FullScreenView::Impl {
  QMainWindow window;
};

FullScreenView::FullScreenView(MainActions&, QMainWindow&, CssEditor&, WindowSettings&, QObject* parent)
    : QObject(parent), impl_(std::make_unique<Impl>()) {}

FullScreenView::~FullScreenView() = default;

bool FullScreenView::Active() const { return false; }
void FullScreenView::Enter() {}
void FullScreenView::Leave() {}
QMainWindow& FullScreenView::Window() const { return impl_->window; }
void FullScreenView::RestoreLayout() {}
void FullScreenView::SaveLayout() {}

}  // namespace stylewick
