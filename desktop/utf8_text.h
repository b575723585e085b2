#pragma once
// The engine speaks UTF-8 std::string; Qt speaks QString. One place to cross.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace stylewick {

inline QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

inline std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), size_t(bytes.size()));
}

}  // namespace stylewick
