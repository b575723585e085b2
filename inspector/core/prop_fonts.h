#pragma once
// The text style and colour of each kind of inspector row, as section
// "Inspector" of the configuration stores them (the navigator uses them too).

#include <array>

#include "inspector/core/prop_row.h"
#include "services/color/color_value.h"

namespace stylewick {

enum TPropFontType { pftRegular = 0, pftBold = 1, pftItalic = 2, pftBoldItalic = 3 };

struct TPropFontSettings {
  TPropFontType FontType = pftRegular;
  ColorValue FontColor = 0;
};

// The eleven slots, in their stored order.
enum PropFontSlot {
  pfsSelector, pfsPropName, pfsUnknownPropName, pfsSubpropName, pfsUnknownSubpropName, pfsValue,
  pfsCommonGroup, pfsCustomGroup, pfsUnknownGroup, pfsStyleGroup, pfsInvalidValue, kPropFontSlotCount
};

struct TPropFonts {
  std::array<TPropFontSettings, kPropFontSlotCount> Slots = {{{pftBold, 128},
                                                              {pftBold, 0},
                                                              {pftRegular, 255},
                                                              {pftRegular, 8421504},
                                                              {pftRegular, 10198015},
                                                              {pftRegular, 8388608},
                                                              {pftItalic, 0},
                                                              {pftBoldItalic, 32768},
                                                              {pftItalic, 255},
                                                              {pftBold, 8388608},
                                                              {pftItalic, 255}}};
  const TPropFontSettings& operator[](PropFontSlot slot) const { return Slots[slot]; }
  TPropFontSettings& operator[](PropFontSlot slot) { return Slots[slot]; }
};

// The slot of a row kind's name; -1 for kinds painted in black regular type.
inline int NameFontSlot(TPropRowKind kind) {
  switch (kind) {
    case prkSelector: return pfsSelector;
    case prkPropName: return pfsPropName;
    case prkUnknownPropName: return pfsUnknownPropName;
    case prkSubpropName: return pfsSubpropName;
    case prkUnknownSubpropName: return pfsUnknownSubpropName;
    case prkCommonGroup: return pfsCommonGroup;
    case prkCustomGroup: return pfsCustomGroup;
    case prkUnknownGroup: return pfsUnknownGroup;
    case prkStyleGroup: return pfsStyleGroup;
    default: return -1;
  }
}

}  // namespace stylewick
