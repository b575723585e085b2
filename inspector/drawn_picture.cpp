/*
 * Renders a picture with a caller's drawing function into a transparent, antialiased pixmap at the
 * given pixel ratio, and keeps it in a static map keyed by set, index and ratio, so repeated
 * requests return the stored pixmap.
 */
#include "inspector/drawn_picture.h"

#include <QPainter>
#include <cmath>
#include <map>
#include <tuple>

namespace stylewick {

QPixmap DrawnPicture(PictureSet set, int index, QSize size, qreal dpr, PictureDrawing draw) {
  // NaN fails the comparison, so it also falls back to 1.
  if (!(dpr > 0) || dpr > 16) dpr = 1;
  using Key = std::tuple<int, int, int>;
  static std::map<Key, QPixmap> cache;
  // The ratio is keyed in hundredths, so 1.25 becomes 125.
  const Key key(int(set), index, int(std::lround(dpr * 100)));
  if (auto found = cache.find(key); found != cache.end()) return found->second;

  // The size is rounded up: 16 x 20 at 1.25 gives 20 x 25 pixels.
  QPixmap pixmap(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr)));
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter, index);
  painter.end();
  cache.emplace(key, pixmap);
  return pixmap;
}

}  // namespace stylewick
