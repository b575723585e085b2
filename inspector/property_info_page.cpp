/*
 * Lays out a PropertyInfo once, in the constructor, into positioned Text pieces, a table rectangle
 * and a badge rectangle, then paints from those stored places only. The constructor places the
 * heading, starts the body below the heading or the picture box, whichever ends lower, and chooses
 * LayOutRecord or LayOutWithoutRecord on HasRecord. Each layout step moves a running y down and
 * ends by setting contentHeight_, which Render uses for the pixmap height. Paint draws the status
 * picture, the table fills and lines, the badge, and lastly every text, so the text lies over the
 * fills.
 */
#include "inspector/property_info_page.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "desktop/utf8_text.h"
#include "inspector/property_pictures.h"

namespace stylewick {

namespace {

constexpr int kMargin = 8;
constexpr int kHeadingLeft = 30;
constexpr int kPictureSize = 16;
constexpr int kRowTextLeft = 12;  // browser names and the header, from the page's left edge
constexpr int kBadgeSize = 12;

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kRed(0xCC, 0x00, 0x00);
const QColor kHeaderBackground(0xF8, 0xF8, 0xF8);
const QColor kRowLine(0xD4, 0xD4, 0xD4);
const QColor kFrame(0xA0, 0xA0, 0xA0);

// The three mark columns in painting order.
constexpr BrowserSupport kColumns[] = {BrowserSupport::Full, BrowserSupport::Partial, BrowserSupport::None};

QColor ColumnBackground(BrowserSupport column) {
  switch (column) {
    case BrowserSupport::Full: return {0xE6, 0xFF, 0xE6};
    case BrowserSupport::Partial: return {0xFF, 0xFF, 0xDC};
    case BrowserSupport::None: break;
  }
  return {0xFF, 0xE6, 0xE6};
}

int ColumnIndex(BrowserSupport column) {
  return column == BrowserSupport::Full ? 0 : column == BrowserSupport::Partial ? 1 : 2;
}

QColor BadgeColour(Baseline status) {
  switch (status) {
    case Baseline::High: return {0x1E, 0x8E, 0x3E};
    case Baseline::Low: return {0x1A, 0x73, 0xE8};
    case Baseline::Limited: return {0xE8, 0x71, 0x0A};
    case Baseline::None: break;
  }
  return Qt::gray;
}

QFont PageFont(bool bold = false, bool underline = false) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(13);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

}  // namespace

// A piece of text laid out at its place: wrapped to a width (at word ends,
// inside a word only when it is wider than the line), or on one line elided.
class PropertyInfoPage::Text {
public:
  // A one-line text is elided to the width before layout and set to NoWrap, so it makes a single
  // line. Other text gets lines created until the layout runs out, each the full width, stacked
  // from y = 0. height_ is their summed height rounded up, so three 16-pixel lines give 48 and
  // Bottom() is where the next piece may start.
  Text(const QString& text, const QFont& font, const QColor& colour, QPoint topLeft, int width, bool oneLine = false)
      : layout_(oneLine ? QFontMetrics(font).elidedText(text, Qt::ElideRight, width) : text, font),
        colour_(colour),
        topLeft_(topLeft) {
    QTextOption option;
    option.setWrapMode(oneLine ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setTextOption(option);
    layout_.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
      line.setLineWidth(width);
      line.setPosition(QPointF(0, y));
      y += line.height();
    }
    layout_.endLayout();
    height_ = int(std::ceil(y));
  }
  int Height() const { return height_; }
  int Bottom() const { return topLeft_.y() + height_; }
  // Centres a one-line text in a row.
  void CentreIn(int rowTop, int rowHeight) { topLeft_.setY(rowTop + (rowHeight - height_) / 2); }
  void Paint(QPainter& painter) const {
    painter.setPen(colour_);
    layout_.draw(&painter, topLeft_);
  }

private:
  QTextLayout layout_;
  QColor colour_;
  QPoint topLeft_;
  int height_ = 0;
};

PropertyInfoPage::PropertyInfoPage(const PropertyInfo& info, int width) : info_(info), width_(width) {
  // A heading that is not the name while a name exists is drawn maroon; every other heading is
  // navy.
  const bool warningHeading = !info_.HeadingIsName && !info_.Name.empty();
  texts_.push_back(std::make_unique<Text>(FromUtf8(info_.Heading), PageFont(true), warningHeading ? kMaroon : kNavy,
                                          QPoint(kHeadingLeft, kMargin), width_ - kHeadingLeft - kMargin));
  const int top = std::max(kMargin + kPictureSize, texts_.back()->Bottom()) + kMargin;
  if (info_.HasRecord)
    LayOutRecord(top);
  else
    LayOutWithoutRecord(top);
}

PropertyInfoPage::~PropertyInfoPage() = default;

void PropertyInfoPage::LayOutRecord(int y) {
  const int textWidth = width_ - 2 * kMargin;
  if (!info_.Text.empty()) {
    texts_.push_back(std::make_unique<Text>(FromUtf8(info_.Text), PageFont(), info_.TextIsWarning ? kRed : Qt::black,
                                            QPoint(kMargin, y), textWidth));
    y = texts_.back()->Bottom() + 10;
  }

  // The name column takes the widest name, as far as the page allows.
  const QString header = QStringLiteral("Property support");
  int widest = QFontMetrics(PageFont(true)).horizontalAdvance(header);
  const QFontMetrics regular(PageFont());
  for (const BrowserSupportLine& line : info_.Browsers)
    widest = std::max(widest, regular.horizontalAdvance(FromUtf8(line.Browser)));
  const int padding = kRowTextLeft - kMargin;
  const int marks = 3 * kMarkColumnWidth;
  // padding + widest + 12, kept between 3 * padding and the width left after the three mark
  // columns. The max keeps the upper bound at least the lower, which std::clamp requires. At width
  // 360: padding 4, upper bound 344 - 144 = 200, so a widest name of 100 gives 116.
  nameColumnWidth_ = std::clamp(padding + widest + 12, 3 * padding, std::max(3 * padding, textWidth - marks));
  const int rows = 1 + int(info_.Browsers.size());
  // The header row plus one row per browser: five browsers make 6 * 24 = 144 pixels.
  table_ = QRect(kMargin, y, nameColumnWidth_ + marks, rows * kRowHeight);

  // Names start at kRowTextLeft, which is padding inside the table's left edge, and keep padding
  // clear on the right too.
  const int nameWidth = nameColumnWidth_ - 2 * padding;
  auto addRowText = [&](const QString& text, const QFont& font, int row) {
    texts_.push_back(
        std::make_unique<Text>(text, font, Qt::black, QPoint(kRowTextLeft, 0), nameWidth, /*oneLine=*/true));
    texts_.back()->CentreIn(table_.top() + row * kRowHeight, kRowHeight);
  };
  addRowText(header, PageFont(true), 0);
  for (size_t i = 0; i < info_.Browsers.size(); ++i)
    addRowText(FromUtf8(info_.Browsers[i].Browser), PageFont(), int(i) + 1);
  // QRect::bottom() is the last row inside, so + 1 is the first pixel below the table, then a
  // 10-pixel gap.
  y = table_.bottom() + 1 + 10;

  // The Baseline line and its badge are laid out only for a status other than None; otherwise
  // baselineBadge_ stays null and Paint skips it.
  if (info_.BaselineStatus != Baseline::None) {
    const int left = kMargin + kBadgeSize + 6;
    texts_.push_back(std::make_unique<Text>("Baseline: " + FromUtf8(info_.BaselineText), PageFont(), Qt::black,
                                            QPoint(left, y), width_ - left - kMargin));
    const int lineHeight = QFontMetrics(PageFont()).height();
    // The badge sits left of the text, centred on its first line rather than on the whole wrapped
    // text.
    baselineBadge_ = QRect(kMargin, y + (lineHeight - kBadgeSize) / 2, kBadgeSize, kBadgeSize);
    y = texts_.back()->Bottom() + 4;
  }
  contentHeight_ = y + kMargin;
}

void PropertyInfoPage::LayOutWithoutRecord(int y) {
  // With neither record nor name, nothing follows the heading and no bottom margin is added.
  if (info_.Name.empty()) {
    contentHeight_ = y;
    return;
  }
  const int textWidth = width_ - 2 * kMargin;
  texts_.push_back(std::make_unique<Text>(FromUtf8(info_.Name).toUpper(), PageFont(true, true), kRed,
                                          QPoint(kMargin, y), textWidth));
  y = texts_.back()->Bottom() + 6;
  if (!info_.Text.empty()) {
    texts_.push_back(std::make_unique<Text>(FromUtf8(info_.Text), PageFont(), info_.TextIsWarning ? kRed : Qt::black,
                                            QPoint(kMargin, y), textWidth));
    y = texts_.back()->Bottom();
  }
  contentHeight_ = y + kMargin;
}

QRect PropertyInfoPage::MarkCell(size_t browser, BrowserSupport column) const {
  if (!info_.HasRecord || browser >= info_.Browsers.size()) return {};
  // Row 0 is the header, so browser i lies i + 1 rows below the heading cell: browser 2 under
  // Partial is 48 pixels right of the name column and 72 below the table top.
  return HeadingCell(column).translated(0, int(browser + 1) * kRowHeight);
}

QRect PropertyInfoPage::HeadingCell(BrowserSupport column) const {
  // ColumnIndex gives the same left-to-right order as kColumns.
  const int left = table_.left() + nameColumnWidth_ + ColumnIndex(column) * kMarkColumnWidth;
  return {left, table_.top(), kMarkColumnWidth, kRowHeight};
}

void PropertyInfoPage::Paint(QPainter& painter) const {
  // Any picture other than None and Information is drawn as the question mark.
  if (info_.StatusPicture != PropertyInfo::Picture::None) {
    const PropertyPicture picture = info_.StatusPicture == PropertyInfo::Picture::Information
                                        ? PropertyPicture::Information
                                        : PropertyPicture::Question;
    DrawPropertyPicture(painter, picture, QRectF(kMargin, kMargin, kPictureSize, kPictureSize));
  }
  if (info_.HasRecord) PaintTable(painter);
  if (!baselineBadge_.isNull()) PaintBaseline(painter);
  for (const auto& text : texts_) text->Paint(painter);
}

void PropertyInfoPage::PaintTable(QPainter& painter) const {
  painter.save();
  const QRect header(table_.topLeft(), QSize(table_.width(), kRowHeight));
  painter.fillRect(header, kHeaderBackground);
  const int bodyTop = table_.top() + kRowHeight;
  // Everything below the header row: (rows - 1) * kRowHeight.
  const int bodyHeight = table_.bottom() + 1 - bodyTop;
  for (BrowserSupport column : kColumns) {
    const QRect heading = HeadingCell(column);
    painter.fillRect(QRect(heading.left(), bodyTop, kMarkColumnWidth, bodyHeight), ColumnBackground(column));
  }

  painter.setPen(kRowLine);
  // A line at the top of each body row, separating it from the row above; the frame draws the
  // bottom edge.
  for (int y = bodyTop; y <= table_.bottom(); y += kRowHeight) painter.drawLine(table_.left(), y, table_.right(), y);
  // The left edge of each mark column; the frame gives the table's outer right edge.
  for (int i = 0; i < 3; ++i) {
    const int x = table_.left() + nameColumnWidth_ + i * kMarkColumnWidth;
    painter.drawLine(x, table_.top(), x, table_.bottom());
  }
  painter.setPen(kFrame);
  painter.setBrush(Qt::NoBrush);
  // Shrunk by one pixel so the one-pixel frame falls inside table_.
  painter.drawRect(table_.adjusted(0, 0, -1, -1));
  // Restored before the pictures; DrawPropertyPicture saves and restores the painter itself.
  painter.restore();

  auto centredPicture = [&](PropertyPicture picture, const QRect& cell) {
    const QRectF box(0, 0, kPictureSize, kPictureSize);
    DrawPropertyPicture(painter, picture, box.translated(QRectF(cell).center() - box.center()));
  };
  // The header shows each column's own picture; each browser row shows one picture, in the column
  // of its support.
  for (BrowserSupport column : kColumns) centredPicture(SupportPicture(column), HeadingCell(column));
  for (size_t i = 0; i < info_.Browsers.size(); ++i) {
    const BrowserSupport support = info_.Browsers[i].Support;
    centredPicture(SupportPicture(support), MarkCell(i, support));
  }
}

void PropertyInfoPage::PaintBaseline(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(BadgeColour(info_.BaselineStatus));
  painter.drawRoundedRect(QRectF(baselineBadge_), 3, 3);
  painter.restore();
}

QPixmap PropertyInfoPage::Render(qreal devicePixelRatio) const {
  // A ratio of zero or less is taken as 1.
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  const QSize logical(width_, std::max(kMinimumHeight, contentHeight_));
  // Device pixels rounded up: at ratio 1.5 a 360 x 600 page becomes 540 x 900.
  QPixmap picture(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)));
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  Paint(painter);
  return picture;
}

}  // namespace stylewick
