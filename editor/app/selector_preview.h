#pragma once
// The "Selector preview" panel: the rule being edited applied to a small
// sample, in one browser.

#include <QWidget>

namespace stylewick {

class PreviewView;

class SelectorPreview : public QWidget {
  Q_OBJECT
public:
  explicit SelectorPreview(QWidget* parent = nullptr);
  PreviewView& View() const { return *view_; }

private:
  PreviewView* view_;
};

}  // namespace stylewick
