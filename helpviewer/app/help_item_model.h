#pragma once
// The viewer's trees (content, bookmarks) shown in a standard item model:
// the caption as row text, the address as tooltip, and paths between the
// model's rows and the core's items.

#include <QModelIndex>
#include <vector>

#include "helpviewer/core/help_item.h"

class QStandardItemModel;

namespace stylewick {

void FillItemModel(QStandardItemModel& model, const std::vector<HelpItem>& items);
HelpItemPath PathOf(const QModelIndex& index);
QModelIndex IndexOf(const QStandardItemModel& model, const HelpItemPath& path);

}  // namespace stylewick
