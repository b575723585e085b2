#pragma once
// The View menu's switches for the text: spell check ("SpellingEnabled",
// kept in the settings) and line numbers.

#include <QObject>

namespace stylewick {

class CssEditor;
class MainActions;
struct ConfigurationValues;

class ViewCommands : public QObject {
  Q_OBJECT
public:
  ViewCommands(MainActions& actions, CssEditor& editor, ConfigurationValues& values, QObject* parent = nullptr);
};

}  // namespace stylewick
