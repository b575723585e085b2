/*
 * Restore loads the "Window" settings, fits the stored rectangle to the current screen, and
 * restores the docks and toolbars from the "State" entry of section "ToolBars_Layout". Without
 * that state it lays out a first start instead. Save writes the geometry, column widths and window
 * state back and saves the settings. Restore is meant to run before the window is shown and Save
 * as the session ends.
 */
#include "editor/app/window_layout.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

#include "editor/app/at_rule_editor.h"
#include "editor/app/messages_panel.h"
#include "editor/core/config/configuration_store.h"
#include "inspector/property_grid.h"

namespace stylewick {

namespace {
const char* const kLayoutSection = "ToolBars_Layout";
}

void WindowLayout::Restore() {
  store_.LoadWindowSettings();
  const WindowSettings& w = store_.Window;
  QRect wanted(w.Left, w.Top, w.Width, w.Height);
  if (QScreen* screen = window_.screen()) {
    // A layout from a larger screen is brought onto this one.
    const QRect available = screen->availableGeometry();
    // E.g. a stored 2560x1400 on a 1920x1040 available area becomes 1920x1040; one lying wholly
    // off screen is moved to the area's top-left.
    wanted.setSize(wanted.size().boundedTo(available.size()));
    if (!available.intersects(wanted)) wanted.moveTopLeft(available.topLeft());
  }
  // A rectangle of 200x150 or less is not applied, and the window keeps its own geometry.
  if (wanted.width() > 200 && wanted.height() > 150) window_.setGeometry(wanted);
  bool restored = false;
  for (const PlatformSection& section : w.PlatformSections) {
    if (section.Name != kLayoutSection) continue;
    for (const auto& [key, value] : section.Entries)
      if (key == "State") restored = window_.restoreState(QByteArray::fromBase64(QByteArray::fromStdString(value)));
  }
  if (restored) {
    messages_.setColumnWidth(0, w.MessageColumnWidth);
  } else {
    // First start: most of the screen, and most of that for the text. A panel
    // whose feature is still to come stays hidden until asked for.
    if (QScreen* screen = window_.screen(); screen && !w.Maximized && !w.GeometryStored) {
      const QRect available = screen->availableGeometry();
      // 80% of the available area, centred: 1920x1040 gives 1536x832.
      window_.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * 0.8, available));
    }
    docks_.SelectorPreview->hide();
    // The information picture is 360 pixels wide.
    window_.resizeDocks({docks_.Navigator, docks_.PropertyInfo}, {window_.width() / 4, 380}, Qt::Horizontal);
    window_.resizeDocks({docks_.Info}, {window_.height() / 4}, Qt::Vertical);
    messages_.setColumnWidth(0, 300);
  }
  // These widths are set every time, whatever was stored.
  messages_.setColumnWidth(1, 70);
  inspector_.SetNameColumnWidth(w.PropColumnWidth);
  atRules_.setColumnWidth(0, 140);
  // Maximised last, so the normal geometry set above is what the window returns to.
  if (w.Maximized) window_.showMaximized();
}

void WindowLayout::Save() {
  WindowSettings& w = store_.Window;
  w.Maximized = window_.isMaximized();
  // A maximised window keeps the last normal geometry stored, so un-maximising at the next start
  // gives the earlier size.
  if (!w.Maximized) {
    w.Left = window_.geometry().left();
    w.Top = window_.geometry().top();
    w.Width = window_.geometry().width();
    w.Height = window_.geometry().height();
  }
  w.MessageColumnWidth = messages_.columnWidth(0);
  w.PropColumnWidth = inspector_.GetNameColumnWidth();
  // The old section is removed before one is appended, so it never appears twice.
  std::erase_if(w.PlatformSections, [](const PlatformSection& s) { return s.Name == kLayoutSection; });
  w.PlatformSections.push_back({kLayoutSection, {{"State", window_.saveState().toBase64().toStdString()}}});
  store_.SaveWindowSettings();
}

}  // namespace stylewick
