#pragma once
// The second row of tabs, under the text: the editor alone, the full preview
// alone, the two split one above the other or side by side, and the host
// page of a document that belongs to an HTML page. The chosen tab's caption
// is blue. Choosing one arranges the centre: the full preview panel moves
// between the "Info" panel and a splitter beside the editor.

#include <QTabBar>

class QSplitter;

namespace stylewick {

class FullPreviewPanel;
class InfoPanel;
class PreviewView;

class PageTabs : public QTabBar {
  Q_OBJECT
public:
  enum Page { Editor = 0, Preview = 1, SplitHorizontally = 2, SplitVertically = 3, OriginalHtml = 4 };

  struct Parts {
    QSplitter* Splitter = nullptr;   // holds the editor's pane
    QWidget* EditorPane = nullptr;
    FullPreviewPanel* Panel = nullptr;
    InfoPanel* Info = nullptr;
  };

  explicit PageTabs(QWidget* parent = nullptr);
  // The centre it arranges; the panel starts in the "Info" panel.
  void Arrange(const Parts& parts);

  Page Current() const { return static_cast<Page>(currentIndex()); }
  // Whether the full preview panel stands beside the editor (pages 1 to 3).
  bool PanelInCentre() const;
  PreviewView& OriginalView() const { return *original_; }
  // Adds or removes the "Original HTML" tab; the editor's tab is chosen when
  // it goes while shown.
  void SetOriginalHtmlShown(bool shown);
  // A message was chosen: the editor comes back from a page that hides it.
  void ShowEditorForMessage();

signals:
  void pageChosen(int page);

private:
  void OnCurrentChanged(int index);
  void Paint(int current);

  Parts parts_;
  PreviewView* original_ = nullptr;
};

}  // namespace stylewick
