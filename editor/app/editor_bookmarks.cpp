/*
 * Keeps ten bookmark slots as marker handles plus the column each was set at. Marker numbers equal
 * slot numbers, each defined in the constructor with its own numbered picture. The line is read
 * back from the marker, so edits that move its line move the bookmark, while the column stays as
 * set. A handle of -1 marks an unset slot.
 */
#include "editor/app/editor_bookmarks.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace stylewick {

namespace {

using Base = QsciScintillaBase;

// A bookmark's gutter picture: its number on a small tag.
QImage BookmarkImage(int slot) {
  QImage image(13, 13, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(120, 90, 0));
  painter.setBrush(QColor(255, 232, 130));
  // The half-pixel offset puts the border on pixel centres, so antialiasing keeps it sharp.
  painter.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
  QFont font;
  font.setPixelSize(10);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, 13, 13), Qt::AlignCenter, QString::number(slot));
  return image;
}

}  // namespace

EditorBookmarks::EditorBookmarks(CssEditor& editor) : editor_(editor) {
  // Every slot starts unset.
  handles_.fill(-1);
  columns_.fill(0);
  for (int slot = 0; slot < CssEditor::kBookmarkCount; ++slot) editor_.markerDefine(BookmarkImage(slot), slot);
}

void EditorBookmarks::Set(int slot, int line, int column) {
  if (slot < 0 || slot >= CssEditor::kBookmarkCount) return;
  // The old marker goes first, so a slot has at most one.
  Clear(slot);
  line = std::clamp(line, 0, std::max(0, editor_.lines() - 1));
  handles_[size_t(slot)] = editor_.markerAdd(line, slot);
  // A negative column counts as 0; it is not clamped to the line here, Goto does that.
  columns_[size_t(slot)] = std::max(0, column);
}

void EditorBookmarks::SetAtCaret(int slot) {
  const int caret = editor_.CaretOffset();
  const int line = int(editor_.SendScintilla(Base::SCI_LINEFROMPOSITION, caret));
  // The column is the caret's offset from its line's start.
  Set(slot, line, caret - int(editor_.SendScintilla(Base::SCI_POSITIONFROMLINE, line)));
}

void EditorBookmarks::Clear(int slot) {
  if (slot < 0 || slot >= CssEditor::kBookmarkCount) return;
  int& handle = handles_[size_t(slot)];
  if (handle >= 0) editor_.markerDeleteHandle(handle);
  handle = -1;
}

void EditorBookmarks::ClearAll() {
  for (int slot = 0; slot < CssEditor::kBookmarkCount; ++slot) Clear(slot);
}

CssEditor::Bookmark EditorBookmarks::At(int slot) const {
  if (slot < 0 || slot >= CssEditor::kBookmarkCount || handles_[size_t(slot)] < 0) return {};
  const int line = editor_.markerLine(handles_[size_t(slot)]);
  // A negative line means the handle no longer names a marker, so the slot counts as unset.
  if (line < 0) return {};
  return {true, line, columns_[size_t(slot)]};
}

bool EditorBookmarks::Goto(int slot) {
  const CssEditor::Bookmark bookmark = At(slot);
  if (!bookmark.Set) return false;
  const int start = int(editor_.SendScintilla(Base::SCI_POSITIONFROMLINE, bookmark.Line));
  const int end = int(editor_.SendScintilla(Base::SCI_GETLINEENDPOSITION, bookmark.Line));
  // A column past the line's end stops at it: column 30 on a 12-character line puts the caret at
  // the line's end.
  editor_.SetCaretOffset(std::min(start + bookmark.Column, end));
  return true;
}

// Only the handles are reset, without deleting markers, since those went with their text; the
// stale columns are never read while their slot is unset.
void EditorBookmarks::Forget() { handles_.fill(-1); }

}  // namespace stylewick
