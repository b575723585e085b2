#pragma once
// The mouse cursors the "cursor" drop-down shows beside its keywords, drawn
// by the program itself (white shapes outlined in black, as desktops draw
// their cursors) so they are crisp at any pixel ratio.

#include <QPixmap>

#include "inspector/core/list_entry_look.h"

namespace stylewick {

// The logical size of every cursor picture.
inline constexpr int kCursorPictureWidth = 16;
inline constexpr int kCursorPictureHeight = 20;

QPixmap CursorPicture(CursorShape shape, qreal dpr);

}  // namespace stylewick
