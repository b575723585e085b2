#pragma once
// The main window's actions with their captions, categories and shortcuts,
// and its menu bar. Every action starts disabled, with a tool tip saying its
// feature is not available yet; the feature that carries it out takes it
// with Use, connects it and keeps its enabled state.

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;

namespace stylewick {

class MainActions : public QObject {
  Q_OBJECT
public:
  explicit MainActions(QMainWindow* window);

  // The action of that name ("actNew", ...); null for an unknown name.
  QAction* Action(const QString& name) const { return actions_.value(name, nullptr); }
  QList<QAction*> All() const { return actions_.values(); }
  // A top-level menu ("File", ...) or a submenu ("Recent files", "Messages", ...).
  QMenu* Menu(const QString& title) const { return menus_.value(title, nullptr); }

  // Marks an action whose feature is not there yet; it stays disabled.
  static void MarkUnavailable(QAction* action);
  static bool IsUnavailable(const QAction* action);
  // Makes a built action usable again.
  void MarkAvailable(const QString& name);
  // The action of that name, made available: called by the feature that
  // carries it out. Asserts on an unknown name, which is a typo in the code.
  QAction* Use(const QString& name);
  // A menu item that is not an action ("Upload" of the File menu, ...),
  // made available for the feature that carries it out.
  QAction* UseMenuItem(const QString& title);

private:
  QHash<QString, QAction*> actions_;
  QHash<QString, QAction*> menuItems_;
  QHash<QString, QMenu*> menus_;
};

}  // namespace stylewick
