#pragma once
// The pictures beside plain drop-down entries. The default, "none" and
// dialog entries share the grid's row pictures; "inherit" and ordinary
// keywords have pictures of their own, since the grid's first two pictures
// mean a valid and an invalid value there.

#include <QPixmap>

#include "inspector/core/list_entry_look.h"

namespace stylewick {

// A kRowPictureSize square at devicePixelRatio dpr; null for EntryPicture::None.
QPixmap ListEntryPicture(EntryPicture picture, qreal dpr);

}  // namespace stylewick
