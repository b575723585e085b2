/*
 * Presents InspectorRows as a two-column tree model in which each index carries a pointer to its
 * PropRow. index, parent and rowCount follow the rows' Children and Parent links, and Root()
 * stands for the invalid index. Only name-column indexes have children. As the rows' observer, the
 * model turns each Begin/End pair from InspectorRows into Qt's matching begin/end calls, so those
 * pairs must nest as Qt requires.
 */
#include "inspector/property_row_model.h"

#include "desktop/utf8_text.h"

namespace stylewick {

// The destructor sets the observer back to nullptr, so the rows never call a destroyed model.
PropertyRowModel::PropertyRowModel(InspectorRows& rows, QObject* parent) : QAbstractItemModel(parent), rows_(rows) {
  rows_.SetObserver(this);
}

PropertyRowModel::~PropertyRowModel() { rows_.SetObserver(nullptr); }

PropRow* PropertyRowModel::RowOf(const QModelIndex& index) {
  return index.isValid() ? static_cast<PropRow*>(index.internalPointer()) : nullptr;
}

QModelIndex PropertyRowModel::IndexOf(const PropRow* row, int column) const {
  // The row number comes from IndexInParent, which must match the row's place in its parent's
  // Children. The root and rows with no parent get no index.
  if (!row || row == &rows_.Root() || !row->Parent || column < 0 || column > ValueColumn) return QModelIndex();
  return createIndex(row->IndexInParent, column, const_cast<PropRow*>(row));
}

const PropRow& PropertyRowModel::ParentRow(const QModelIndex& parent) const {
  const PropRow* row = RowOf(parent);
  return row ? *row : rows_.Root();
}

QModelIndex PropertyRowModel::index(int row, int column, const QModelIndex& parent) const {
  // Children hang only off column 0, as Qt tree views expect; a value-column parent has none.
  if (column < 0 || column > ValueColumn || (parent.isValid() && parent.column() != NameColumn))
    return QModelIndex();
  const PropRow& owner = ParentRow(parent);
  if (row < 0 || size_t(row) >= owner.Children.size()) return QModelIndex();
  return createIndex(row, column, owner.Children[size_t(row)].get());
}

QModelIndex PropertyRowModel::parent(const QModelIndex& child) const {
  const PropRow* row = RowOf(child);
  if (!row) return QModelIndex();
  // A top-level row's parent is Root(), which IndexOf turns into the invalid index.
  return IndexOf(row->Parent);
}

int PropertyRowModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() && parent.column() != NameColumn) return 0;
  return int(ParentRow(parent).Children.size());
}

int PropertyRowModel::columnCount(const QModelIndex&) const { return 2; }

bool PropertyRowModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant PropertyRowModel::data(const QModelIndex& index, int role) const {
  const PropRow* row = RowOf(index);
  if (!row) return QVariant();
  switch (role) {
    // Both roles return the cell's text, so tests and screen readers read what the delegate
    // paints.
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return FromUtf8(index.column() == NameColumn ? row->Name : row->Value);
    case KindRole: return int(row->Kind);
    case PictureRole: return row->Picture;
    case OccurrenceRole: return row->Occurrence;
    default: return QVariant();
  }
}

QVariant PropertyRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
  if (section == NameColumn) return tr("Name");
  if (section == ValueColumn) return tr("Value");
  return QVariant();
}

// There is no ItemIsEditable flag, so the model never edits values itself.
Qt::ItemFlags PropertyRowModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void PropertyRowModel::BeginReset() { beginResetModel(); }
void PropertyRowModel::EndReset() { endResetModel(); }

void PropertyRowModel::BeginRemoveChildren(const PropRow& parent, int first, int last) {
  beginRemoveRows(IndexOf(&parent), first, last);
}
void PropertyRowModel::EndRemoveChildren() { endRemoveRows(); }

void PropertyRowModel::BeginInsertChildren(const PropRow& parent, int first, int last) {
  beginInsertRows(IndexOf(&parent), first, last);
}
void PropertyRowModel::EndInsertChildren() { endInsertRows(); }

// One signal covers both cells of the row; the root has no index and sends nothing.
void PropertyRowModel::RowChanged(const PropRow& row) {
  const QModelIndex name = IndexOf(&row, NameColumn);
  if (name.isValid()) emit dataChanged(name, IndexOf(&row, ValueColumn));
}

}  // namespace stylewick
