/*
 * A bottom tab bar whose index is a Page value. The constructor makes the first four tabs; the
 * fifth, "Original HTML", exists only while count() exceeds OriginalHtml. Arrange must hand over
 * the centre's widgets, since until then a tab change only repaints the captions. After that, each
 * change moves the full preview panel into the splitter or back into the Info panel, shows or
 * hides the editor and the original view, and splits the space evenly.
 */
#include "editor/app/page_tabs.h"

#include <QSplitter>

#include "editor/app/full_preview_panel.h"
#include "editor/app/info_panel.h"
#include "editor/app/preview_view.h"

namespace stylewick {

namespace {
const char* const kCaptions[] = {"Sheetcraft", "Preview", "Split horizontally", "Split vertically", "Original HTML"};
}

PageTabs::PageTabs(QWidget* parent) : QTabBar(parent) {
  setObjectName("PageTabs");
  setAccessibleName(tr("Editor pages"));
  setShape(QTabBar::RoundedSouth);
  setDrawBase(false);
  setExpanding(false);
  for (int k = 0; k < 4; ++k) addTab(' ' + tr(kCaptions[k]) + ' ');
  Paint(0);
  connect(this, &QTabBar::currentChanged, this, &PageTabs::OnCurrentChanged);
}

void PageTabs::Arrange(const Parts& parts) {
  parts_ = parts;
  original_ = new PreviewView(tr("Original HTML"));
  original_->hide();
  parts_.Splitter->addWidget(original_);
  parts_.Info->PutFullPreview(parts_.Panel);
}

bool PageTabs::PanelInCentre() const {
  const Page page = Current();
  return page == Preview || page == SplitHorizontally || page == SplitVertically;
}

void PageTabs::SetOriginalHtmlShown(bool shown) {
  // Calling again with the state already in place does nothing.
  if (shown == (count() > OriginalHtml)) return;
  if (shown) {
    addTab(' ' + tr(kCaptions[OriginalHtml]) + ' ');
    Paint(currentIndex());
  } else {
    // The current tab moves off the Original HTML tab before it is removed, so the current index
    // never points at a removed tab.
    if (Current() == OriginalHtml) setCurrentIndex(Editor);
    removeTab(OriginalHtml);
  }
}

void PageTabs::ShowEditorForMessage() {
  if (Current() == Preview || Current() == OriginalHtml) setCurrentIndex(Editor);
}

void PageTabs::Paint(int current) {
  for (int k = 0; k < count(); ++k) setTabTextColor(k, k == current ? QColor(Qt::blue) : QColor(Qt::darkGray));
}

void PageTabs::OnCurrentChanged(int index) {
  Paint(index);
  if (!parts_.Splitter) return;
  const Page page = static_cast<Page>(index);
  const bool centre = PanelInCentre();
  if (centre) {
    // Index 1 puts the panel right after the editor pane, which sits at index 0 of the splitter.
    if (parts_.Panel->parentWidget() != parts_.Splitter) parts_.Splitter->insertWidget(1, parts_.Panel);
    parts_.Info->SetFullPreviewShown(false);
    // The splitter's orientation is its layout direction: Horizontal places the two side by side
    // for SplitVertically.
    parts_.Splitter->setOrientation(page == SplitVertically ? Qt::Horizontal : Qt::Vertical);
  } else {
    parts_.Info->PutFullPreview(parts_.Panel);
    parts_.Info->SetFullPreviewShown(true);
  }
  parts_.EditorPane->setVisible(page == Editor || page == SplitHorizontally || page == SplitVertically);
  parts_.Panel->setVisible(true);
  original_->setVisible(page == OriginalHtml);
  if (page == SplitHorizontally || page == SplitVertically) {
    const int whole = page == SplitVertically ? parts_.Splitter->width() : parts_.Splitter->height();
    QList<int> sizes(parts_.Splitter->count(), 0);
    // For example, a width of 901 gives the editor 450 pixels and the panel 451; any other
    // splitter widget, such as the original view, gets 0.
    sizes[0] = whole / 2;
    sizes[parts_.Splitter->indexOf(parts_.Panel)] = whole - whole / 2;
    parts_.Splitter->setSizes(sizes);
  }
  emit pageChosen(index);
}

}  // namespace stylewick
