#pragma once
// The drop-down list of the in-place editor as it opens: which entries it
// shows and which is selected, how many fit, its size and where it goes on
// the screen, and what choosing an entry means. Rectangles are in screen
// pixels; the widget measures the texts and passes the sizes in.

#include <string>
#include <vector>

namespace stylewick {

struct ListRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return Left + Width; }    // just outside
  int Bottom() const { return Top + Height; }  // just outside
  bool operator==(const ListRect&) const = default;
};

inline constexpr int kMaxVisibleListEntries = 8;

// The entries to show: the editor's, with the row's current value added at
// the end when it is not empty and not one of them yet.
std::vector<std::string> ListEntriesFor(const std::vector<std::string>& entries, const std::string& currentValue);
// The entry selected on opening: the first that begins with the current
// value ignoring case; -1 for an empty value.
int InitialListSelection(const std::vector<std::string>& entries, const std::string& currentValue);
// How many entries show at once: 1 to 8.
int VisibleListEntries(int count);

struct PopupListSizes {
  int EntryCount = 0;
  int EntryHeight = 24;
  int EditWidth = 0;
  int ButtonWidth = 0;
  int WidestEntry = 0;      // the widest entry as painted (picture and text)
  int GridClientWidth = 0;  // the list is never wider than the grid's client area
  ListRect Button;          // the drop-down button on the screen
  ListRect Screen;          // the available area of the screen the grid is on
};

struct PopupListPlacement {
  ListRect Geometry;
  int VisibleEntries = 1;
  bool Above = false;  // no room below the button
};

// Below the button, its right edge on the button's; above the button when
// it would pass the screen's bottom; kept on the screen sideways.
PopupListPlacement PlacePopupList(const PopupListSizes& sizes);

// What choosing entry index of entries does.
enum class ListChoice {
  Nothing,  // no such entry any more: the list only closes
  Dialog,   // the leading "Dialog (...)" entry: the value dialog opens
  Value,    // the entry becomes the value, as if typed and accepted
};
ListChoice ChoiceOf(const std::vector<std::string>& entries, int index);

}  // namespace stylewick
