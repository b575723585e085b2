#pragma once
// The stand-in for a panel whose feature is not built yet.

#include <QString>

class QWidget;

namespace stylewick {

// A greyed, centred "<what> is not available yet."
QWidget* Placeholder(const QString& what);

}  // namespace stylewick
