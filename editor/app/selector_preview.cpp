/*
 * Hosts one PreviewView, titled "Selector preview", which fills the panel; View gives callers that
 * view.
 */
#include "editor/app/selector_preview.h"

#include <QVBoxLayout>

#include "editor/app/preview_view.h"

namespace stylewick {

SelectorPreview::SelectorPreview(QWidget* parent) : QWidget(parent) {
  setObjectName("SelectorPreview");
  auto* layout = new QVBoxLayout(this);
  // Zero margins let the view reach the panel's edges.
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new PreviewView(tr("Selector preview"), this);
  layout->addWidget(view_);
}

}  // namespace stylewick
