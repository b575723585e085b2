#pragma once
// The in-memory form of one specification file.

namespace stylewick {

class TAttributesList {
public:
};

}  // namespace stylewick
