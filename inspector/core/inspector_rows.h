#pragma once
// The rows of the property inspector and everything that changes them: the
// rebuild for a rule (every property of the specification, grouped, with the
// rule's values and their checks), shorthand expansion, the in-place edit's
// text and its commit, revert and clear. No widget: the grid shows these rows
// through a model and re-emits the events as signals.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/dictionary_stamp.h"
#include "inspector/core/editor_config.h"
#include "inspector/core/group_file.h"
#include "inspector/core/item_status_list.h"
#include "inspector/core/prop_row.h"
#include "inspector/core/rule_snapshot.h"
#include "inspector/core/value_completion.h"

namespace stylewick {

class TAttributesList;

// An accepted value for the document: the declaration (or "selector") it is
// for and its new text. An empty value removes the declaration.
struct PropertyChange {
  std::string Name;     // the property, or "selector"
  std::string Value;
  int Occurrence = -1;  // which declaration of that name (-1: the rule declares none)
  bool Selector = false;
};

// Told of every change of the rows' structure and values, so a view model
// can follow. A rebuild is one reset; a shorthand's re-expansion removes and
// inserts its children.
class RowObserver {
public:
  virtual ~RowObserver() = default;
  virtual void BeginReset() {}
  virtual void EndReset() {}
  virtual void BeginRemoveChildren(const PropRow& /*parent*/, int /*first*/, int /*last*/) {}
  virtual void EndRemoveChildren() {}
  virtual void BeginInsertChildren(const PropRow& /*parent*/, int /*first*/, int /*last*/) {}
  virtual void EndInsertChildren() {}
  virtual void RowChanged(const PropRow& /*row*/) {}
};

class InspectorRows {
public:
  InspectorRows();
  ~InspectorRows();
  InspectorRows(const InspectorRows&) = delete;
  InspectorRows& operator=(const InspectorRows&) = delete;

  // --- Settings (section "Inspector" and the toolbar toggles).
  bool UseClassification = true;
  bool AllRevetrable = false;
  bool CustomGroup = true;
  std::string CustomGroupName = "Assigned";
  bool UseDoubleClicks = true;
  bool EnableCursorpainting = true;
  bool EnableBorderPainting = true;
  // Rows whose name does not contain this text (ignoring case) are left out;
  // groups left empty go too. Empty: every row.
  std::string Filter;

  // --- What is shown.
  // The document's dictionary; null when there is no document (a rebuild then
  // keeps the old rows).
  void SetDictionary(const TAttributesList* dictionary) { dictionary_ = dictionary; }
  const TAttributesList* Dictionary() const { return dictionary_; }
  // The selected rule. Nothing is rebuilt: after a write-back the rows already
  // show the new value; the rows stay tied to their declarations.
  void SetRule(RuleSnapshot rule);
  const RuleSnapshot& Rule() const { return rule_; }
  bool HasRule() const { return hasRule_; }
  // No rule: the editor is hidden and every row removed.
  void ClearRule();
  // Shows rule in the rows there are when it declares the same properties in
  // the same order as the rule shown (as after typing in a value): only the
  // values, their checks and the shorthands' sub-rows change. False, with
  // nothing changed, when the rows must be rebuilt.
  bool Refresh(RuleSnapshot rule);

  // --- Rows.
  PropRow& Root() { return root_; }
  const PropRow& Root() const { return root_; }
  void Rebuild();
  PropRow& AddRow(PropRow* parent, std::string name, bool insertFirst, int picture, TPropRowKind kind,
                  std::string value);
  void BuildPropertyRows(PropRow& style);
  void FillValues(PropRow& style);
  void ExpandShorthand(PropRow& row);
  void PropagateValue(PropRow& row);
  // The first row in tree order with that name (ignoring case) showing that
  // occurrence of its declaration (any occurrence when -2); null when none.
  PropRow* FindRow(std::string_view name, int occurrence = -2);
  // Every row in tree order, expanded or not (the Up and Down keys walk it).
  PropRow* NextRow(const PropRow& row);
  PropRow* PreviousRow(const PropRow& row);
  // The rule declares the row's property with "!important".
  bool RowImportant(const PropRow& row) const;
  // Expands or collapses every row.
  void SetAllExpanded(bool expanded);

  // --- The in-place edit.
  // Places the editor on a row: hides it first (committing a modified edit),
  // fires OnSetEditor, and returns how to set it up; nothing for a group row
  // or none.
  std::optional<EditorConfig> PlaceEditor(PropRow* row);
  // Commits a modified edit, then forgets the edited row; fires OnHideEditor.
  void HideEditor();
  // Forgets the edited row and what was typed, committing nothing: the
  // document it was for is no longer shown.
  void DropEdit();
  PropRow* EditedRow() const { return edited_; }
  const std::optional<EditorConfig>& Editor() const { return config_; }

  // The edit's text as the user changed it; it counts as modified.
  void SetEditText(std::string text);
  // The user changed the edit's text: with a drop-down list a change that
  // adds to it is completed from the entries (the completion is returned,
  // for the widget to show and select), and with commit-while-typing the
  // text is committed at once.
  std::optional<Completion> UserEdit(std::string text, EditCause cause);
  const std::string& EditText() const { return editText_; }
  bool EditModified() const { return editModified_; }
  bool EditTextRed() const { return editRed_; }

  // Accepts the edit's text for the edited row (always true).
  bool CommitEdit(bool reselect);
  // Called from OnChange when the document cannot take the change: the row
  // keeps the value, marked invalid, and stays tied as it was.
  void RejectChange(std::string reason);
  const std::string& RejectReason() const { return rejectReason_; }
  // Commits when the edit is modified; true when it was.
  bool CommitPendingEdit();
  // The edit's text := the row's value, unmodified, all selected.
  void ReloadEditText();
  // Enter: commits a modified edit, else only selects the text.
  void EnterPressed();
  // Esc: with a revert mode, restores the row's value before its last
  // accepted change and commits it; then reloads the edit.
  void EscapePressed();
  // Backspace in a read-only edit: the value becomes empty and is committed.
  void ClearValue();
  // The add-value button of a row whose property takes a dynamic list of
  // sub-properties: one more value row (up to the definition's
  // "max-values", 4 when it has none), the rows there are renamed after the
  // longer list; "(unsupported)" stays last and keeps its name. The row is
  // expanded. False when nothing was added.
  bool AddValueSlot();


  // --- Events.
  std::function<void(const PropertyChange&)> OnChange;
  std::function<void(PropRow*)> OnSetEditor;
  std::function<void()> OnHideEditor;
  std::function<void(PropRow&, bool ok)> OnValueChanged;
  std::function<void(PropRow&, bool ok)> OnShorthandValueChanged;
  std::function<void(bool hasStyle, const std::string& tagName, const std::string& styleText)> OnAfterReadTag;
  // The edit's text, colour or selection was set by the inspector; the
  // widget copies them into its line edit. selectAll: the whole text is selected.
  std::function<void(bool selectAll)> OnEditTextSet;
  void SetObserver(RowObserver* observer) { observer_ = observer; }

private:
  struct Check {
    bool Problem = false;
    bool Unknown = false;
    int Picture() const;
  };
  Check CheckValue(std::string_view name, std::string_view value) const;
  int PictureOfValue(std::string_view name, std::string_view value) const;
  bool Grouping() const;
  void RemoveChildren(PropRow& row);
  // Inserts rows as children of parent from index on, in one notification.
  void InsertChildren(PropRow& parent, int index, std::vector<std::unique_ptr<PropRow>> rows);
  void ApplyFilter();
  void Changed(const PropRow& row);
  void SetEdit(std::string text, bool red, bool selectAll);
  void Commit(PropRow& row);
  void Deliver(PropRow& row, const PropertyChange& change);

  const TAttributesList* dictionary_ = nullptr;
  RuleSnapshot rule_;
  bool hasRule_ = false;
  PropRow root_;
  int updating_ = 0;
  RowObserver* observer_ = nullptr;
  TItemStatusList statusList_;
  bool savedClassification_ = true;
  bool filteredBuild_ = false;  // the rows were built with a filter
  DictionaryStamp builtStamp_;  // the dictionary the rows were built from
  std::string groupPath_;  // the group file read last, and its groups
  std::vector<PropertyGroup> groups_;
  // The dictionary's visible names in row order, kept while it is unchanged.
  struct NameCache {
    bool Valid = false;
    DictionaryStamp Stamp;
    std::string GroupPath;
    std::vector<std::string> Sorted;     // ignoring case, duplicates kept
    std::vector<std::string> Ungrouped;  // what no group names, each once
  };
  const NameCache& Names();
  NameCache names_;
  bool rejected_ = false;
  std::string rejectReason_;

  PropRow* edited_ = nullptr;
  std::optional<EditorConfig> config_;
  std::string editText_;
  bool editModified_ = false;
  bool editRed_ = false;
  std::string oldValue_;
  const PropRow* oldValueRow_ = nullptr;  // the row whose change oldValue_ belongs to
};

}  // namespace stylewick
