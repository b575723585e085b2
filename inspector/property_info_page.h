#pragma once
// The picture of the property information panel: where each part of a
// PropertyInfo goes on a page of a given width, and its painting. Laid out
// once, so the painted page and its measured height always agree.

#include <QPixmap>
#include <QRect>
#include <memory>
#include <vector>

#include "inspector/core/property_info.h"

class QPainter;

namespace stylewick {

class PropertyInfoPage {
public:
  static constexpr int kWidth = 360;
  static constexpr int kMinimumHeight = 600;
  static constexpr int kRowHeight = 24;
  static constexpr int kMarkColumnWidth = 48;

  explicit PropertyInfoPage(const PropertyInfo& info, int width = kWidth);
  ~PropertyInfoPage();

  // The height of what is drawn, margin included.
  int ContentHeight() const { return contentHeight_; }
  // The cell of a browser's row under a support column; empty without a record
  // or for a browser beyond the table.
  QRect MarkCell(size_t browser, BrowserSupport column) const;

  void Paint(QPainter& painter) const;
  // The page width x max(kMinimumHeight, ContentHeight()) logical pixels at
  // the pixel ratio given, painted on white.
  QPixmap Render(qreal devicePixelRatio) const;

private:
  class Text;
  void LayOutRecord(int top);
  void LayOutWithoutRecord(int top);
  QRect HeadingCell(BrowserSupport column) const;
  void PaintTable(QPainter& painter) const;
  void PaintBaseline(QPainter& painter) const;

  PropertyInfo info_;
  int width_;
  int contentHeight_ = 0;
  std::vector<std::unique_ptr<Text>> texts_;  // everything written, each where it goes
  QRect table_;                               // header row included
  int nameColumnWidth_ = 0;
  QRect baselineBadge_;
};

}  // namespace stylewick
