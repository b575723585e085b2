#pragma once
// The full preview: its toolbar ("All preview tasks", the "Preview file"
// list) over the browser. It lives in the "Info" panel's "Full preview"
// page, or in the editor's page when a preview or split page is chosen.

#include <QWidget>

class QComboBox;
class QMenu;
class QToolButton;

namespace stylewick {

class PreviewView;

class FullPreviewPanel : public QWidget {
  Q_OBJECT
public:
  explicit FullPreviewPanel(QWidget* parent = nullptr);

  PreviewView& View() const { return *view_; }
  QComboBox& FileList() const { return *files_; }
  // The Preview menu, behind the toolbar's drop-down.
  void SetTasksMenu(QMenu* menu);
  // Entry 0 "Preview generator", entry 1 the preview file when there is one;
  // the generator is selected when generate is set or there is no file.
  void ShowFileList(const QString& previewFile, bool generate);

signals:
  // The user chose an entry of the "Preview file" list.
  void fileEntryChosen(int index);

private:
  QToolButton* tasks_;
  QComboBox* files_;
  PreviewView* view_;
};

}  // namespace stylewick
