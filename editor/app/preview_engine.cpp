/*
 * Keeps the switch that turns the preview browser engine on, and builds on first call the single
 * profile that every preview page shares.
 */
#include "editor/app/preview_engine.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace stylewick::previewengine {

namespace {
bool enabled = false;
}

void Enable() { enabled = true; }
bool Enabled() { return enabled; }

QWebEngineProfile* Profile() {
  // Built once, on first call, with the application object as parent; every later call returns the
  // same profile.
  static QWebEngineProfile* profile = [] {
    auto* made = new QWebEngineProfile(QCoreApplication::instance());
    QWebEngineSettings* settings = made->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    return made;
  }();
  return profile;
}

}  // namespace stylewick::previewengine
