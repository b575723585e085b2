#pragma once
// The inspector's rows as a two-column Qt model ("Name", "Value"): a thin
// view of InspectorRows::Root() that follows the rows' changes. Every index
// points at its PropRow; screen readers get the name and value of each row
// through the accessible text, since the delegate paints the cells itself.

#include <QAbstractItemModel>

#include "inspector/core/inspector_rows.h"

namespace stylewick {

class PropertyRowModel : public QAbstractItemModel, public RowObserver {
  Q_OBJECT
public:
  enum Column { NameColumn = 0, ValueColumn = 1 };
  enum Role {
    KindRole = Qt::UserRole + 1,  // the row's TPropRowKind as an int
    PictureRole,                  // the row's status picture (rowpicture::)
    OccurrenceRole,               // which declaration of its name the row shows
  };

  // Registers itself as the rows' observer until destroyed; rows must
  // outlive the model.
  explicit PropertyRowModel(InspectorRows& rows, QObject* parent = nullptr);
  ~PropertyRowModel() override;

  // The row an index points at; null for the invisible root.
  static PropRow* RowOf(const QModelIndex& index);
  // The index of a row (invalid for the root and for null).
  QModelIndex IndexOf(const PropRow* row, int column = NameColumn) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // RowObserver.
  void BeginReset() override;
  void EndReset() override;
  void BeginRemoveChildren(const PropRow& parent, int first, int last) override;
  void EndRemoveChildren() override;
  void BeginInsertChildren(const PropRow& parent, int first, int last) override;
  void EndInsertChildren() override;
  void RowChanged(const PropRow& row) override;

private:
  const PropRow& ParentRow(const QModelIndex& parent) const;

  InspectorRows& rows_;
};

}  // namespace stylewick
