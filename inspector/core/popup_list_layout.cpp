/*
 * Layout helpers without state for the drop-down list: ListEntriesFor builds the entries shown,
 * InitialListSelection picks the one selected on opening, PlacePopupList sizes and places the list
 * from the measured sizes, and ChoiceOf maps a chosen index back to an action.
 */
#include "inspector/core/popup_list_layout.h"

#include <algorithm>

#include "services/text_util.h"

namespace stylewick {

std::vector<std::string> ListEntriesFor(const std::vector<std::string>& entries, const std::string& currentValue) {
  std::vector<std::string> shown = entries;
  // Compared exactly, with case: "Red" is appended even when "red" is already listed.
  if (!currentValue.empty() && std::find(shown.begin(), shown.end(), currentValue) == shown.end())
    shown.push_back(currentValue);
  return shown;
}

int InitialListSelection(const std::vector<std::string>& entries, const std::string& currentValue) {
  if (currentValue.empty()) return -1;
  for (size_t i = 0; i < entries.size(); ++i)
    if (StartsWithNoCase(entries[i], currentValue)) return int(i);
  return -1;
}

int VisibleListEntries(int count) { return std::max(1, std::min(count, kMaxVisibleListEntries)); }

PopupListPlacement PlacePopupList(const PopupListSizes& sizes) {
  PopupListPlacement placement;
  placement.VisibleEntries = VisibleListEntries(sizes.EntryCount);
  ListRect& list = placement.Geometry;
  // Adds 2 to the entries' height: 8 entries of 24 give 194, and 12 entries still show only 8.
  list.Height = placement.VisibleEntries * std::max(1, sizes.EntryHeight) + 2;
  list.Width = std::max(sizes.EditWidth + sizes.ButtonWidth + 1, sizes.WidestEntry + 4);
  // The grid and screen limits apply only when they are known (above 0); the width never drops
  // below 1.
  if (sizes.GridClientWidth > 0) list.Width = std::min(list.Width, sizes.GridClientWidth);
  if (sizes.Screen.Width > 0) list.Width = std::min(list.Width, sizes.Screen.Width);
  list.Width = std::max(list.Width, 1);

  // The list's right edge lines up with the button's right edge.
  list.Left = sizes.Button.Right() - list.Width;
  list.Top = sizes.Button.Bottom();
  if (sizes.Screen.Height > 0 && list.Bottom() > sizes.Screen.Bottom()) {
    list.Top = sizes.Button.Top - list.Height;
    placement.Above = true;
    // A screen too low for either side: the list covers the button rather than leave the screen.
    list.Top = std::max(list.Top, sizes.Screen.Top);
  }
  if (sizes.Screen.Width > 0) {
    // Kept inside the screen sideways, with the left edge applied last; the width is already no
    // wider than the screen.
    list.Left = std::min(list.Left, sizes.Screen.Right() - list.Width);
    list.Left = std::max(list.Left, sizes.Screen.Left);
  }
  return placement;
}

ListChoice ChoiceOf(const std::vector<std::string>& entries, int index) {
  if (index < 0 || size_t(index) >= entries.size()) return ListChoice::Nothing;
  // Only the first entry can open the dialog; an entry beginning with "Dialog" at any other index
  // is taken as a value.
  if (index == 0 && StartsWith(entries[0], "Dialog")) return ListChoice::Dialog;
  return ListChoice::Value;
}

}  // namespace stylewick
