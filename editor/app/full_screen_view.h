#pragma once
// "Fullscreen": the document area (tabs, ruler and editor) moves out of the
// main window into a window of its own in the desktop's full-screen state,
// with a toolbar holding "Close fullscreen view", and back again. The area
// is moved, never rebuilt; every main-window shortcut works there. Escape
// leaves when nothing else used the key. The toolbar layout is kept in the
// "FullScreen_Layout" section.

#include <QObject>
#include <memory>

class QMainWindow;

namespace stylewick {

class CssEditor;
class MainActions;
struct WindowSettings;

class FullScreenView : public QObject {
  Q_OBJECT
public:
  // window is the main window whose central widget is the document area;
  // settings holds the platform sections the layout is kept in.
  FullScreenView(MainActions& actions, QMainWindow& window, CssEditor& editor, WindowSettings& settings,
                 QObject* parent = nullptr);
  ~FullScreenView() override;

  bool Active() const;
  void Enter();
  void Leave();
  // The full-screen window; it exists from the start and is hidden while not in use.
  QMainWindow& Window() const;
  // After the window settings are read, and before they are written.
  void RestoreLayout();
  void SaveLayout();

signals:
  void activeChanged(bool active);

protected:
  // Watches Escape, and the window being closed, while active.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace stylewick
