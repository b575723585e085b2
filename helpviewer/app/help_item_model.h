#pragma once
// The viewer's trees (content, bookmarks) shown in a standard item model:
// the caption as row text, the kind as image number, and paths between the
// model's rows and the core's items.

#include <QModelIndex>
#include <vector>

#include "helpviewer/core/help_item.h"

class QStandardItemModel;

namespace stylewick {

inline constexpr int kItemKindRole = Qt::UserRole + 1;
inline constexpr int kItemAddressRole = Qt::UserRole + 2;

void FillItemModel(QStandardItemModel& model, const std::vector<HelpItem>& items);
HelpItemPath PathOf(const QModelIndex& index);
QModelIndex IndexOf(const QStandardItemModel& model, const HelpItemPath& path);

}  // namespace stylewick
