#pragma once
// "W3C validator": a small window on top of the editor that lists the stages
// of the running validation, each line with an icon, and offers "Abort".
// It is made once and shown for each validation; closing it aborts.

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

namespace stylewick {

class ValidatorProgressWindow : public QWidget {
  Q_OBJECT
public:
  // The icons of the lines.
  enum Icon { Sending = 0, Receiving = 1, Failure = 2, Warning = 3, Done = 4 };

  explicit ValidatorProgressWindow(QWidget* parent);

  void Clear();
  void AddLine(const QString& text, Icon icon);
  QStringList Lines() const;
  // The icon of each line, in order.
  QList<int> LineIcons() const;

  QListWidget* List() const { return list_; }
  QPushButton* AbortButton() const { return abort_; }

signals:
  // "Abort", or the window closed by the user.
  void abortRequested();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  QListWidget* list_;
  QPushButton* abort_;
};

}  // namespace stylewick
