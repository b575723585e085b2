#include "editor/app/full_screen_view.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QToolBar>

#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"
#include "editor/core/config/config_values.h"

namespace stylewick {

namespace {
const char* const kLayoutSection = "FullScreen_Layout";
}

struct FullScreenView::Impl {
  QMainWindow& main;
  // The same window seen as a plain widget, which it still is while being taken down.
  QWidget* mainWidget;
  CssEditor& editor;
  WindowSettings& settings;
  QAction* toggle = nullptr;
  QMainWindow window;
  QPointer<QWidget> area;  // the document area while it is here
  // Escape leaves on its release, when its press was the full-screen window's own.
  bool escapePressed = false;
  bool escapeFree = false;

  Impl(QMainWindow& mainWindow, CssEditor& textEditor, WindowSettings& windowSettings)
      : main(mainWindow), mainWidget(&mainWindow), editor(textEditor), settings(windowSettings) {}

  // Whether something else takes the Escape key now: a menu, a dialog or the completion list.
  bool EscapeTaken() const {
    return QApplication::activePopupWidget() || QApplication::activeModalWidget() || editor.isListActive() ||
           QApplication::activeWindow() != &window;
  }
};

FullScreenView::FullScreenView(MainActions& actions, QMainWindow& window, CssEditor& editor,
                               WindowSettings& settings, QObject* parent)
    : QObject(parent), impl_(std::make_unique<Impl>(window, editor, settings)) {
  QMainWindow& full = impl_->window;
  full.setObjectName("FullScreenWindow");
  full.setWindowTitle(tr("Fullscreen"));
  QToolBar* toolbar = full.addToolBar(tr("Fullscreen"));
  toolbar->setObjectName("FullScreenToolbar");
  QAction* close = toolbar->addAction(tr("Close fullscreen view"));
  close->setObjectName("actCloseFullscreen");
  connect(close, &QAction::triggered, this, &FullScreenView::Leave);

  impl_->toggle = actions.Use("actFullscreen");
  impl_->toggle->setCheckable(true);
  connect(impl_->toggle, &QAction::toggled, this, [this](bool on) { on ? Enter() : Leave(); });
}

FullScreenView::~FullScreenView() {
  if (!Active()) return;
  QApplication::instance()->removeEventFilter(this);
  // While the main window is itself being taken down it is no main window
  // any more: the area then goes with the full-screen window, as it would with it.
  if (auto* main = qobject_cast<QMainWindow*>(impl_->mainWidget)) {
    delete main->takeCentralWidget();
    main->setCentralWidget(impl_->window.takeCentralWidget());
  }
}

bool FullScreenView::Active() const { return !impl_->area.isNull(); }

void FullScreenView::Enter() {
  if (Active()) return;
  QWidget* area = impl_->main.takeCentralWidget();
  if (!area) return;
  // A stand-in keeps the centre's place, so the panels keep their sizes and
  // the area comes back to the room it left.
  auto* standIn = new QWidget;
  standIn->setMinimumSize(area->size());
  impl_->main.setCentralWidget(standIn);
  impl_->area = area;
  QMainWindow& full = impl_->window;
  full.setCentralWidget(area);
  area->show();
  // Shortcuts belong to the window they are added to: the main window's work here too.
  full.addActions(impl_->main.actions());
  impl_->escapePressed = false;
  QApplication::instance()->installEventFilter(this);
  // The whole screen even where no window manager grants the full-screen state.
  if (const QScreen* screen = impl_->main.screen()) full.setGeometry(screen->geometry());
  full.showFullScreen();
  full.activateWindow();
  impl_->editor.setFocus();
  impl_->toggle->setChecked(true);
  emit activeChanged(true);
}

void FullScreenView::Leave() {
  if (!Active()) return;
  QApplication::instance()->removeEventFilter(this);
  QWidget* area = impl_->window.takeCentralWidget();
  impl_->area = nullptr;
  delete impl_->main.takeCentralWidget();  // the stand-in
  impl_->main.setCentralWidget(area);
  area->show();
  impl_->window.hide();
  impl_->main.activateWindow();
  impl_->editor.setFocus();
  impl_->toggle->setChecked(false);
  emit activeChanged(false);
}

bool FullScreenView::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Close && watched == &impl_->window) {
    // Closed by the desktop (a window-manager key or button): the area goes back, never away.
    event->ignore();
    Leave();
    return true;
  }
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Escape || key->isAutoRepeat()) return QObject::eventFilter(watched, event);
  // A key event reaches this filter again for every widget it propagates to:
  // only its first sight, before anything handled it, tells who owns the key.
  if (type == QEvent::KeyPress) {
    if (!impl_->escapePressed) {
      impl_->escapePressed = true;
      impl_->escapeFree = !impl_->EscapeTaken();
    }
  } else if (impl_->escapePressed) {
    impl_->escapePressed = false;
    if (impl_->escapeFree) {
      Leave();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

QMainWindow& FullScreenView::Window() const { return impl_->window; }

void FullScreenView::RestoreLayout() {
  for (const PlatformSection& section : impl_->settings.PlatformSections) {
    if (section.Name != kLayoutSection) continue;
    for (const auto& [key, value] : section.Entries)
      if (key == "State") impl_->window.restoreState(QByteArray::fromBase64(QByteArray::fromStdString(value)));
  }
}

void FullScreenView::SaveLayout() {
  std::vector<PlatformSection>& sections = impl_->settings.PlatformSections;
  std::erase_if(sections, [](const PlatformSection& s) { return s.Name == kLayoutSection; });
  sections.push_back({kLayoutSection, {{"State", impl_->window.saveState().toBase64().toStdString()}}});
}

}  // namespace stylewick
