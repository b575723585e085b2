#pragma once
// The small pictures of the property information panel: information,
// question, and the full, partial and no support marks. Drawn with the
// painter at any size, so they stay sharp at every pixel ratio.

#include <QPainter>
#include <QRectF>

#include "engine/browser_support.h"

namespace stylewick {

enum class PropertyPicture { Information, Question, FullSupport, PartialSupport, NoSupport };

// Draws picture into box (square boxes look best); the painter's state is
// left as it was.
void DrawPropertyPicture(QPainter& painter, PropertyPicture picture, const QRectF& box);

// The mark of a support level.
PropertyPicture SupportPicture(BrowserSupport support);

}  // namespace stylewick
