#pragma once
// One preview's browser, made when first needed: a note stands in its place
// until then, and for good where the browser engine is off. Loads pages one
// at a time: a page asked for while another loads replaces any waiting one
// and loads once that one is done. A page loaded again keeps its scroll
// position; the element to highlight is marked after every load.

#include <QPointF>
#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QStackedLayout;
class QWebEngineView;

namespace stylewick {

class PreviewWebPage;

class PreviewView : public QWidget {
  Q_OBJECT
public:
  PreviewView(const QString& accessibleName, QWidget* parent = nullptr);

  // Makes the browser when the engine is on; false when it is off.
  bool EnsureView();
  QWebEngineView* View() const { return view_; }
  PreviewWebPage* Page() const { return page_; }

  // Shows the page file (made first when needed).
  void Load(const QString& path);
  // A page is loading or waiting.
  bool Busy() const { return loading_ || !waiting_.isEmpty(); }
  int LoadCount() const { return loads_; }
  // "id_N": marked with a blue bar after each load, and at once (scrolled
  // into view) when changed; empty for none.
  void SetHighlight(const QString& elementId);

signals:
  void internalLinkClicked(const QString& address);
  // A page finished loading (its highlight set).
  void loaded();

private:
  void OnLoadFinished();
  void StartLoad(const QString& path);
  void Mark(bool scroll);

  QStackedLayout* stack_;
  QLabel* note_;
  QWebEngineView* view_ = nullptr;
  PreviewWebPage* page_ = nullptr;
  bool loading_ = false;
  QString waiting_;
  QUrl shown_;
  QPointF scroll_;
  bool keepScroll_ = false;
  QString highlight_;
  int loads_ = 0;
};

}  // namespace stylewick
