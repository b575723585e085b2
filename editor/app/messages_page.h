#pragma once
// The "Messages" page: the messages panel under a choice of the levels it
// lists ("OutputLevel"), so every level can be seen without the settings.

#include <QWidget>

class QComboBox;

namespace stylewick {

class MessagesPanel;

class MessagesPage : public QWidget {
  Q_OBJECT
public:
  MessagesPage(MessagesPanel* panel, QWidget* parent = nullptr);

  // Sets the choice and the panel's level (0 errors .. 3 every level).
  void SetOutputLevel(int outputLevel);
  QComboBox& LevelChoice() const { return *levels_; }
  MessagesPanel& Panel() const { return *panel_; }

signals:
  void outputLevelChanged(int outputLevel);

private:
  MessagesPanel* panel_;
  QComboBox* levels_;
};

}  // namespace stylewick
