#include "editor/app/column_ruler.h"

#include <QAction>
#include <QBoxLayout>

#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"
#include "editor/core/config/config_values.h"
#include "editor/core/ruler_layout.h"

namespace stylewick {

ColumnRuler::ColumnRuler(MainActions& actions, CssEditor& editor, QBoxLayout& layout, WindowSettings& settings,
                         QWidget* parent)
    : QWidget(parent), editor_(editor), layout_(layout), settings_(settings) {
  setObjectName("ColumnRuler");
  visibleAction_ = new QAction(tr("Horizontal ruler"), this);
  visibleAction_->setCheckable(true);
  visibleAction_->setChecked(true);
  layout_.insertWidget(layout_.indexOf(&editor_), this);
  (void)actions;
}

void ColumnRuler::ApplySettings() {}
void ColumnRuler::SetOnBottom(bool bottom) { onBottom_ = bottom; }
QSize ColumnRuler::sizeHint() const { return {100, RulerLayout::kHeight}; }
void ColumnRuler::paintEvent(QPaintEvent*) {}

}  // namespace stylewick
