/*
 * Shows a splash screen whose picture is painted in code: a gradient card with a border, the
 * window icon, the program name and a version line. ShowProgress writes status text at the bottom
 * left and repaints at once so it appears before the start-up work finishes.
 */
#include "editor/app/start_splash.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>

namespace stylewick {

namespace {
constexpr int kWidth = 420;
constexpr int kHeight = 200;
}  // namespace

StartSplash::StartSplash(const QString& version) : QSplashScreen(Picture(version)) {
  setAccessibleName(tr("Stylewick is starting"));
}

void StartSplash::ShowProgress(const QString& text) {
  showMessage(text, Qt::AlignLeft | Qt::AlignBottom, QColor(0x3b, 0x4a, 0x66));
  // A start does its work on this thread: paint now, not when it is done.
  repaint();
}

QPixmap StartSplash::Picture(const QString& version) {
  // Without a QApplication the ratio falls back to 1.0; otherwise the pixmap is allocated in
  // device pixels (420×200 at ratio 2 gives 840×400) while drawing stays in logical units.
  const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
  QPixmap picture(QSize(kWidth, kHeight) * ratio);
  picture.setDevicePixelRatio(ratio);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);

  QLinearGradient ground(0, 0, 0, kHeight);
  ground.setColorAt(0, QColor(0xff, 0xff, 0xff));
  ground.setColorAt(1, QColor(0xe4, 0xe9, 0xf2));
  painter.fillRect(QRect(0, 0, kWidth, kHeight), ground);
  painter.setPen(QColor(0x3b, 0x4a, 0x66));
  // The outline uses kWidth - 1 and kHeight - 1 so its one-pixel border stays inside the pixmap.
  painter.drawRect(QRect(0, 0, kWidth - 1, kHeight - 1));

  QGuiApplication::windowIcon().paint(&painter, QRect(24, 36, 72, 72));

  QFont name = painter.font();
  name.setPointSizeF(name.pointSizeF() * 2.4);
  name.setBold(true);
  painter.setFont(name);
  painter.setPen(QColor(0x2f, 0x6f, 0xd0));
  painter.drawText(QRect(116, 36, kWidth - 136, 48), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Stylewick"));

  QFont small = painter.font();
  // Dividing by the same 2.4 brings the version line back to the painter's original point size.
  small.setPointSizeF(small.pointSizeF() / 2.4);
  small.setBold(false);
  painter.setFont(small);
  painter.setPen(QColor(0x3b, 0x4a, 0x66));
  painter.drawText(QRect(118, 84, kWidth - 136, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   tr("Stylesheet editor, version %1").arg(version));
  painter.end();
  return picture;
}

}  // namespace stylewick
