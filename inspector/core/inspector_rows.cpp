/*
 * Builds and maintains the tree of rows the inspector shows for one CSS rule. There is a selector
 * row and a "style" group holding property rows, grouped by the group file or flat, plus shorthand
 * sub-property rows, unsupported declarations and an optional custom group. Rebuild recreates the
 * tree from rule_ and the dictionary, while Refresh updates values in place when only values
 * changed. An edit flows from UserEdit or EnterPressed through CommitEdit, Commit, PropagateValue
 * and Deliver to OnChange. Rows are owned by their parent's Children; edited_ and oldValueRow_ are
 * raw pointers dropped whenever their rows go, and observer notices are suppressed while updating_
 * is nonzero.
 */
#include "inspector/core/inspector_rows.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/declaration_check.h"
#include "engine/dictionary.h"
#include "engine/dictionary_stamp.h"
#include "engine/value_check.h"
#include "inspector/core/group_file.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// A name no property has; the flat list leaves it out.
constexpr std::string_view kNeverUsedName = "this_name_will_be_hopefull_never_used";

// Names in ascending order ignoring case, duplicates kept.
std::vector<std::string> SortedNoCase(std::vector<std::string> names) {
  // Each lower-cased key carries its original index, so the strings are moved rather than copied.
  // The stable sort keeps names equal ignoring case in input order: {"b","A","a"} gives
  // {"A","a","b"}.
  std::vector<std::pair<std::string, size_t>> keys;
  keys.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) keys.emplace_back(ToLower(names[i]), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const auto& key : keys) sorted.push_back(std::move(names[key.second]));
  return sorted;
}

// A name such as "--*" stands for many properties and gets no row of its own.
bool IsPatternName(std::string_view name) { return !name.empty() && name.back() == '*'; }

// A row that shows a declaration as a whole: one directly under a group, not
// a shorthand's sub-property row.
bool IsPropertyRow(const PropRow& row) {
  return row.Parent && IsGroupKind(row.Parent->Kind) && !IsGroupKind(row.Kind) && row.Kind != prkSelector;
}

// Strips exactly one matching pair: "'a'" gives a, while a mismatched pair such as a double quote
// then a single quote is returned unchanged.
std::string WithoutEnclosingQuotes(std::string text) {
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
    return text.substr(1, text.size() - 2);
  return text;
}

// True only for proper descendants of ancestor; ancestor itself and null give false.
bool IsBelow(const PropRow* row, const PropRow& ancestor) {
  for (; row; row = row->Parent)
    if (row->Parent == &ancestor) return true;
  return false;
}

}  // namespace

// The root is the invisible parent of the top rows; AddRow with a null parent attaches to it.
InspectorRows::InspectorRows() { root_.Kind = prkNone; }
InspectorRows::~InspectorRows() = default;

// ---------------------------------------------------------------------------
// What is shown

void InspectorRows::SetRule(RuleSnapshot rule) {
  // Only stores the rule; the tree is not touched until Rebuild or Refresh runs.
  rule_ = std::move(rule);
  hasRule_ = true;
}

void InspectorRows::ClearRule() {
  // Hiding the editor first commits any pending edit while the old rows still exist.
  HideEditor();
  hasRule_ = false;
  rule_ = RuleSnapshot();
  if (observer_) observer_->BeginReset();
  root_.Children.clear();
  // oldValueRow_ pointed into the cleared rows; edited_ was already dropped by HideEditor.
  oldValueRow_ = nullptr;
  if (observer_) observer_->EndReset();
}

bool InspectorRows::Refresh(RuleSnapshot rule) {
  // Refresh handles value changes only. A different dictionary stamp, filter state, selector,
  // folding, declaration count or name order returns false so the caller rebuilds.
  if (!hasRule_ || !dictionary_ || !(DictionaryStamp::Of(*dictionary_) == builtStamp_) ||
      filteredBuild_ != !Filter.empty() || rule.Selector != rule_.Selector || rule.Folded != rule_.Folded ||
      rule.Declarations.size() != rule_.Declarations.size())
    return false;
  for (size_t i = 0; i < rule.Declarations.size(); ++i)
    if (!EqualsNoCase(rule.Declarations[i].Name, rule_.Declarations[i].Name)) return false;
  std::vector<size_t> changed;
  for (size_t i = 0; i < rule.Declarations.size(); ++i)
    if (rule.Declarations[i].Value != rule_.Declarations[i].Value ||
        rule.Declarations[i].Important != rule_.Declarations[i].Important)
      changed.push_back(i);
  rule_ = std::move(rule);
  for (const size_t i : changed) {
    const RuleDeclaration& declaration = rule_.Declarations[i];
    // Rows are matched by name and occurrence. All of them are collected before any is changed,
    // because re-expanding a shorthand replaces children during the walk.
    const int occurrence = rule_.OccurrenceOf(int(i));
    std::vector<PropRow*> shown;
    ForEachRow(root_, [&](PropRow& row) {
      if (IsPropertyRow(row) && row.Occurrence == occurrence && EqualsNoCase(row.Name, declaration.Name))
        shown.push_back(&row);
    });
    for (PropRow* row : shown) {
      if (row->Value != declaration.Value) {
        row->Value = declaration.Value;
        row->Picture = CheckValue(row->Name, row->Value).Picture();
        // A changed shorthand value rebuilds its sub-property rows from the new value.
        if (dictionary_ && dictionary_->FindShorthand(row->Name)) {
          RemoveChildren(*row);
          ExpandShorthand(*row);
        }
      }
      Changed(*row);
      // An edit the user has not modified follows the new value; a modified one keeps the user's
      // text.
      if (row == edited_ && !editModified_) SetEdit(row->Value, row->Picture == rowpicture::Invalid, false);
    }
  }
  return true;
}

// A known property's value is valid or not; an unknown one is not judged.
int InspectorRows::Check::Picture() const { return Problem && !Unknown ? rowpicture::Invalid : rowpicture::Valid; }

int InspectorRows::PictureOfValue(std::string_view name, std::string_view value) const {
  // An empty value removes the declaration; there is nothing to check.
  return value.empty() ? rowpicture::None : CheckValue(name, value).Picture();
}

InspectorRows::Check InspectorRows::CheckValue(std::string_view name, std::string_view value) const {
  if (!dictionary_) return {};
  // The rule's text decides whether a name is a descriptor (in "@font-face").
  const DeclarationCheck check = CheckDeclaration(*dictionary_, rule_.Selector, name, value);
  // Advice counts as no problem. An unknown name sets both flags so Picture leaves it unjudged,
  // and every other problem marks the value invalid.
  switch (check.Problem) {
    case DeclarationProblem::None:
    case DeclarationProblem::Advice: return {};
    case DeclarationProblem::UnknownName: return {true, true};
    default: return {true, false};
  }
}

bool InspectorRows::Grouping() const {
  // Grouping needs classification switched on, a dictionary and at least one group from the group
  // file.
  if (!UseClassification || !dictionary_) return false;
  return !groups_.empty();
}

// ---------------------------------------------------------------------------
// Rows

PropRow& InspectorRows::AddRow(PropRow* parent, std::string name, bool insertFirst, int picture, TPropRowKind kind,
                               std::string value) {
  if (!parent) parent = &root_;
  auto row = std::make_unique<PropRow>();
  row->Name = std::move(name);
  row->Value = std::move(value);
  row->Picture = picture;
  row->Kind = kind;
  PropRow& added = *row;
  std::vector<std::unique_ptr<PropRow>> rows;
  rows.push_back(std::move(row));
  // insertFirst places the row at index 0, otherwise it is appended. Going through InsertChildren
  // keeps the notices and IndexInParent consistent.
  InsertChildren(*parent, insertFirst ? 0 : int(parent->Children.size()), std::move(rows));
  return added;
}

void InspectorRows::InsertChildren(PropRow& parent, int index, std::vector<std::unique_ptr<PropRow>> rows) {
  if (rows.empty()) return;
  // An out-of-range index is clamped, so it prepends or appends instead of failing.
  index = std::clamp(index, 0, int(parent.Children.size()));
  // While updating_ is above zero, Rebuild sends a single reset instead of per-row notices.
  const bool notify = observer_ && updating_ == 0;
  if (notify) observer_->BeginInsertChildren(parent, index, index + int(rows.size()) - 1);
  for (auto& row : rows) row->Parent = &parent;
  parent.Children.insert(parent.Children.begin() + index, std::make_move_iterator(rows.begin()),
                         std::make_move_iterator(rows.end()));
  // Every row from the insertion point on shifts, so indexes are renumbered to the end; NextRow
  // and PreviousRow rely on them.
  for (size_t i = size_t(index); i < parent.Children.size(); ++i) parent.Children[i]->IndexInParent = int(i);
  if (notify) observer_->EndInsertChildren();
}

void InspectorRows::RemoveChildren(PropRow& row) {
  if (row.Children.empty()) return;
  // An edited row inside the removed subtree is dropped without committing and without
  // OnHideEditor.
  if (IsBelow(edited_, row)) {
    edited_ = nullptr;
    config_.reset();
  }
  if (IsBelow(oldValueRow_, row)) oldValueRow_ = nullptr;
  const bool notify = observer_ && updating_ == 0;
  if (notify) observer_->BeginRemoveChildren(row, 0, int(row.Children.size()) - 1);
  row.Children.clear();
  if (notify) observer_->EndRemoveChildren();
}

void InspectorRows::Changed(const PropRow& row) {
  if (observer_ && updating_ == 0) observer_->RowChanged(row);
}

void InspectorRows::Rebuild() {
  HideEditor();
  // A filtered tree opens every group it keeps; what the user had open before stays remembered.
  if (!filteredBuild_) {
    statusList_.Clear();
    statusList_.Take(root_);
  }
  if (!dictionary_) return;
  // The group file is read again only when the dictionary names a different path.
  if (groupPath_ != dictionary_->GroupFilePath()) {
    groupPath_ = dictionary_->GroupFilePath();
    groups_ = ReadGroupFile(groupPath_);
  }

  // Suppresses AddRow's per-row notices for the whole rebuild; the matching decrement comes after
  // EndReset.
  ++updating_;
  if (observer_) observer_->BeginReset();
  root_.Children.clear();
  oldValueRow_ = nullptr;
  if (hasRule_) {
    AddRow(&root_, "selector", false, rowpicture::None, prkSelector, rule_.Selector);
    PropRow& style = AddRow(&root_, "style", false, rowpicture::None, prkStyleGroup, "");
    BuildPropertyRows(style);
    FillValues(style);
    if (!Filter.empty()) {
      ApplyFilter();
      ForEachRow(root_, [](PropRow& row) { row.Expanded = IsGroupKind(row.Kind) && row.HasChildren(); });
    } else if (!rule_.Folded) {
      // With nothing remembered only "style" opens; otherwise a row opens when a row with the same
      // name and level was open before.
      if (statusList_.Empty()) style.Expanded = true;
      else ForEachRow(root_, [this](PropRow& row) { row.Expanded = statusList_.Contains(row.Name, row.Level()); });
    }
  }
  // Refresh compares against these two values to decide whether an in-place update is still
  // possible.
  filteredBuild_ = hasRule_ && !Filter.empty();
  builtStamp_ = DictionaryStamp::Of(*dictionary_);
  if (observer_) observer_->EndReset();
  --updating_;
  // Called even without a rule, passing whatever selector rule_ holds.
  if (OnAfterReadTag) OnAfterReadTag(true, rule_.Selector, "Selector");
}

const InspectorRows::NameCache& InspectorRows::Names() {
  // Dereferences dictionary_, so callers need one; BuildPropertyRows runs only after Rebuild has
  // checked it.
  const DictionaryStamp stamp = DictionaryStamp::Of(*dictionary_);
  if (names_.Valid && names_.Stamp == stamp && names_.GroupPath == groupPath_) return names_;
  names_ = NameCache();
  names_.Valid = true;
  names_.Stamp = stamp;
  names_.GroupPath = groupPath_;
  std::vector<std::string> names;
  dictionary_->VisiblePropertyNames(names);
  names_.Sorted = SortedNoCase(std::move(names));
  // What no group takes goes under "style", each name once.
  std::unordered_set<std::string, StringHash, std::equal_to<>> taken;
  for (const PropertyGroup& group : groups_)
    for (const std::string& name : group.Properties) taken.insert(ToLower(name));
  for (const std::string& name : names_.Sorted) {
    std::string key = ToLower(name);
    // A name is listed only when no group took it and it is not already listed. Pattern names
    // still mark themselves taken but never get a row; a group entry "Color" keeps "color" out of
    // the list.
    if (taken.insert(std::move(key)).second && !IsPatternName(name)) names_.Ungrouped.push_back(name);
  }
  return names_;
}

void InspectorRows::BuildPropertyRows(PropRow& style) {
  // Restored at the end of FillValues, so BuildPropertyRows must be followed by FillValues for a
  // special rule not to leave classification off.
  savedClassification_ = UseClassification;
  const TSpecialRule* special = dictionary_->SpecialRuleFor(rule_.Selector);
  if (special) UseClassification = false;

  if (!Grouping()) {
    const std::vector<std::string> limited = special ? SortedNoCase(SplitCommaList(special->LimitedBy))
                                                     : std::vector<std::string>();
    // A special rule shows only its LimitedBy names, sorted ignoring case. Empty names,
    // kNeverUsedName and pattern names never get a row.
    for (const std::string& name : special ? limited : Names().Sorted)
      if (!name.empty() && name != kNeverUsedName && !IsPatternName(name))
        AddRow(&style, name, false, rowpicture::None, prkPropName, "");
    return;
  }

  for (const PropertyGroup& group : groups_) {
    PropRow& row = AddRow(&style, group.Name, false, rowpicture::None, prkCommonGroup, "");
    // Group entries are added as written in the file, without checking them against the
    // dictionary.
    for (const std::string& name : group.Properties) AddRow(&row, name, false, rowpicture::None, prkPropName, "");
  }
  for (const std::string& name : Names().Ungrouped) AddRow(&style, name, false, rowpicture::None, prkPropName, "");
}

void InspectorRows::FillValues(PropRow& style) {
  // The first declaration of every name, found once for the thousand rows.
  std::unordered_map<std::string, int, StringHash, std::equal_to<>> firstDeclaration;
  for (size_t i = 0; i < rule_.Declarations.size(); ++i)
    firstDeclaration.emplace(ToLower(Trim(rule_.Declarations[i].Name)), int(i));
  std::unordered_set<std::string, StringHash, std::equal_to<>> seen;  // declared names that have a row
  // Every property row outside a shorthand shows the rule's first declaration of its name.
  if (!firstDeclaration.empty()) ForEachRow(style, [&](PropRow& row) {
    if (row.Kind != prkPropName || !IsPropertyRow(row)) return;
    const LowerCopy key(row.Name);
    const auto found = firstDeclaration.find(key.view());
    if (found == firstDeclaration.end()) return;
    seen.insert(found->first);
    const int index = found->second;
    const RuleDeclaration& declaration = rule_.Declarations[size_t(index)];
    // Occurrence 0 ties the row to the first declaration of its name.
    row.Occurrence = 0;
    row.Value = declaration.Value;
    const Check check = CheckValue(row.Name, row.Value);
    // An unknown name changes the row kind, and its picture stays unjudged.
    if (check.Unknown) row.Kind = prkUnknownPropName;
    row.Picture = check.Picture();
  });

  // Declarations without a row: known ones (a custom property matched by
  // "--*") get one under "style", unknown ones go under "Unsupported".
  std::vector<size_t> unknown;  // they follow, in "Unsupported" as the last group
  for (size_t i = 0; i < rule_.Declarations.size(); ++i) {
    const RuleDeclaration& declaration = rule_.Declarations[i];
    if (seen.count(LowerCopy(declaration.Name).view())) continue;
    const Check check = CheckValue(declaration.Name, declaration.Value);
    if (check.Unknown) {
      unknown.push_back(i);
      continue;
    }
    // Only a name's first declaration gets a row under "style"; a later one of a name that has no
    // row is not added here.
    if (rule_.OccurrenceOf(int(i)) > 0) continue;
    seen.insert(ToLower(declaration.Name));
    AddRow(&style, declaration.Name, false, check.Picture(), prkPropName, declaration.Value).Occurrence = 0;
  }
  if (!unknown.empty()) {
    // The group follows all "style" rows, and each unknown declaration, repeats included, gets its
    // own row with its own occurrence.
    PropRow& unsupported = AddRow(&style, "Unsupported", false, rowpicture::None, prkUnknownGroup, "");
    for (const size_t i : unknown)
      AddRow(&unsupported, rule_.Declarations[i].Name, false, rowpicture::None, prkUnknownPropName,
             rule_.Declarations[i].Value)
          .Occurrence = rule_.OccurrenceOf(int(i));
  }

  if (CustomGroup) {
    // The custom group goes first under "style" and lists every declaration in rule order, so a
    // declaration can show there and elsewhere too.
    PropRow& custom = AddRow(&style, CustomGroupName, true, rowpicture::None, prkCustomGroup, "");
    for (size_t i = 0; i < rule_.Declarations.size(); ++i) {
      const RuleDeclaration& declaration = rule_.Declarations[i];
      const Check check = CheckValue(declaration.Name, declaration.Value);
      const TPropRowKind kind = check.Unknown ? prkUnknownPropName : prkPropName;
      AddRow(&custom, declaration.Name, false, check.Picture(), kind, declaration.Value).Occurrence =
          rule_.OccurrenceOf(int(i));
    }
  }

  // Collected before expanding because expansion adds rows; the added sub-property rows have
  // another kind and are not expanded again.
  std::vector<PropRow*> properties;
  ForEachRow(style, [&](PropRow& row) {
    if (row.Kind == prkPropName) properties.push_back(&row);
  });
  for (PropRow* row : properties) ExpandShorthand(*row);
  UseClassification = savedClassification_;
}

void InspectorRows::ExpandShorthand(PropRow& row) {
  if (!dictionary_ || !dictionary_->FindShorthand(row.Name)) return;
  std::vector<std::string> subs = SplitCommaList(dictionary_->ShorthandParts(row.Name));
  if (subs.empty()) return;
  const std::string lowerName = ToLower(Trim(row.Name));
  // A dynamic-property shorthand gets as many sub-rows as its value has tokens, so a two-token
  // value asks for two names.
  if (dictionary_->HasDynamicProperties(lowerName))
    subs = dictionary_->DynamicProperties(lowerName, int(SplitValueTokens(row.Value).size()));
  for (const std::string& sub : subs)
    AddRow(&row, sub, false, rowpicture::None, prkSubpropName, "").Occurrence = row.Occurrence;

  std::string leftover;
  if (!subs.empty()) {
    TCheckStructList slots = FillSlots(*dictionary_, subs);
    const Distribution distribution = DistributeValue(slots, row.Value);
    // Slots map to children by position; an empty slot leaves its child blank, and one pair of
    // surrounding quotes is stripped.
    for (size_t i = 0; i < slots.Slots.size() && i < row.Children.size(); ++i) {
      if (slots.Slots[i].Value.empty()) continue;
      row.Children[i]->Value = WithoutEnclosingQuotes(slots.Slots[i].Value);
    }
    leftover = Trim(distribution.Leftover);
  } else {
    // Reached when the dynamic list came back empty; the whole value is then leftover.
    leftover = Trim(row.Value);
  }
  if (!row.Value.empty() && CheckValue(row.Name, row.Value).Unknown) row.Kind = prkUnknownSubpropName;
  // Parts no sub-property took go to an extra unsupported row and mark the shorthand invalid. With
  // nothing left over, a non-empty value is marked valid and an empty one keeps its picture.
  if (!leftover.empty()) {
    AddRow(&row, std::string(kUnsupportedRowName), false, rowpicture::None, prkUnknownSubpropName, leftover)
        .Occurrence = row.Occurrence;
    row.Picture = rowpicture::Invalid;
  } else if (!row.Value.empty()) {
    row.Picture = rowpicture::Valid;
  }
  Changed(row);
}

// Copies value and picture to every other property row of the same name and occurrence, rebuilding
// children for shorthands; the twins' pictures are copied, not checked again.
void InspectorRows::PropagateValue(PropRow& row) {
  std::vector<PropRow*> twins;
  ForEachRow(root_, [&](PropRow& other) {
    if (&other != &row && IsPropertyRow(other) && other.Occurrence == row.Occurrence &&
        EqualsNoCase(other.Name, row.Name) && other.Name != kUnsupportedRowName)
      twins.push_back(&other);
  });
  for (PropRow* twin : twins) {
    twin->Value = row.Value;
    twin->Picture = row.Picture;
    if (twin->HasChildren() || (dictionary_ && dictionary_->FindShorthand(twin->Name))) {
      RemoveChildren(*twin);
      ExpandShorthand(*twin);
    }
    Changed(*twin);
  }
}

// Occurrence -2 matches any non-group row by name. Otherwise only a property or selector row with
// that occurrence matches, and the first in tree order wins.
PropRow* InspectorRows::FindRow(std::string_view name, int occurrence) {
  PropRow* found = nullptr;
  ForEachRow(root_, [&](PropRow& row) {
    if (found || IsGroupKind(row.Kind) || !EqualsNoCase(row.Name, name)) return;
    if (occurrence != -2 && (row.Occurrence != occurrence || !(IsPropertyRow(row) || row.Kind == prkSelector)))
      return;
    found = &row;
  });
  return found;
}

// Pre-order walk: the first child, else the next sibling of the nearest row that has one. Expanded
// is ignored, and null follows the last row.
PropRow* InspectorRows::NextRow(const PropRow& row) {
  if (!row.Children.empty()) return row.Children.front().get();
  for (const PropRow* r = &row; r && r->Parent; r = r->Parent)
    if (size_t(r->IndexInParent + 1) < r->Parent->Children.size())
      return r->Parent->Children[size_t(r->IndexInParent + 1)].get();
  return nullptr;
}

PropRow* InspectorRows::PreviousRow(const PropRow& row) {
  if (!row.Parent) return nullptr;
  // The root is not a row, so the first top-level row has no predecessor.
  if (row.IndexInParent == 0) return row.Parent == &root_ ? nullptr : row.Parent;
  // The previous sibling's deepest last descendant comes just before this row in tree order.
  PropRow* r = row.Parent->Children[size_t(row.IndexInParent - 1)].get();
  while (!r->Children.empty()) r = r->Children.back().get();
  return r;
}

bool InspectorRows::RowImportant(const PropRow& row) const {
  // Rows without a declaration, with a negative occurrence, are never important.
  return IsPropertyRow(row) && row.Occurrence >= 0 && rule_.Important(row.Name, row.Occurrence);
}

void InspectorRows::SetAllExpanded(bool expanded) {
  ForEachRow(root_, [expanded](PropRow& row) {
    if (row.HasChildren()) row.Expanded = expanded;
  });
}

// Matches property-row names by case-insensitive substring. Other rows are kept unless they are
// common or unknown groups left empty. It erases rows without observer notices, which fits only
// within Rebuild's reset.
void InspectorRows::ApplyFilter() {
  const std::string wanted = ToLower(Filter);
  auto keep = [&](const PropRow& row) {
    return !IsPropertyRow(row) || ToLower(row.Name).find(wanted) != std::string::npos;
  };
  std::vector<PropRow*> parents;
  ForEachRow(root_, [&](PropRow& row) {
    if (IsGroupKind(row.Kind)) parents.push_back(&row);
  });
  // Innermost groups first, so a group emptied by the filter goes too.
  for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
    PropRow& group = **it;
    auto& children = group.Children;
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [&](const std::unique_ptr<PropRow>& child) {
                                    if (!keep(*child)) return true;
                                    // Only common and unknown groups are dropped when emptied;
                                    // "style" and the custom group stay even when empty.
                                    return child->Kind == prkCommonGroup || child->Kind == prkUnknownGroup
                                               ? child->Children.empty()
                                               : false;
                                  }),
                   children.end());
    // Survivors are renumbered so IndexInParent matches the shortened list.
    for (size_t i = 0; i < children.size(); ++i) children[i]->IndexInParent = int(i);
  }
}

// ---------------------------------------------------------------------------
// The in-place edit

std::optional<EditorConfig> InspectorRows::PlaceEditor(PropRow* row) {
  // Commits any pending edit on the previous row. OnSetEditor is told even when the new row cannot
  // be edited.
  HideEditor();
  if (OnSetEditor) OnSetEditor(row);
  if (!row || row->Kind == prkNone || IsGroupKind(row->Kind)) return std::nullopt;
  edited_ = row;
  const TAttribut* definition =
      dictionary_ && row->Kind != prkSelector ? dictionary_->FindDefinition(Trim(row->Name)) : nullptr;
  config_ = ConfigureEditor(definition, *row, dictionary_,
                            {AllRevetrable, EnableCursorpainting, EnableBorderPainting});
  editText_ = row->Value;
  editModified_ = false;
  editRed_ = row->Picture == rowpicture::Invalid;
  // Returns a copy for the widget; config_ is kept for completion and for Commit adding entries.
  return config_;
}

void InspectorRows::HideEditor() {
  // Runs before edited_ is cleared, because CommitEdit needs the row.
  CommitPendingEdit();
  const bool had = edited_ != nullptr;
  edited_ = nullptr;
  config_.reset();
  editModified_ = false;
  if (had && OnHideEditor) OnHideEditor();
}

void InspectorRows::DropEdit() {
  // Clearing the flag first makes HideEditor's commit a no-op, so the typed text is discarded.
  editModified_ = false;
  HideEditor();
}

void InspectorRows::SetEditText(std::string text) {
  editText_ = std::move(text);
  editModified_ = true;
}

std::optional<Completion> InspectorRows::UserEdit(std::string text, EditCause cause) {
  if (!edited_) return std::nullopt;
  std::optional<Completion> completion;
  // Completion runs only for drop-down lists and causes CompletesAfter accepts; its text replaces
  // what was typed.
  if (config_ && config_->Button == EditorButton::DropDown && CompletesAfter(cause))
    completion = CompleteValue(config_->Entries, text);
  const bool commit = config_ && config_->CommitWhileTyping;
  SetEditText(completion ? completion->Text : std::move(text));
  // CommitWhileTyping commits each change without reselecting the text.
  if (commit) CommitEdit(false);
  return completion;
}

void InspectorRows::SetEdit(std::string text, bool red, bool selectAll) {
  editText_ = std::move(text);
  editRed_ = red;
  editModified_ = false;
  if (OnEditTextSet) OnEditTextSet(selectAll);
}

bool InspectorRows::CommitPendingEdit() {
  if (!edited_ || !editModified_) return false;
  CommitEdit(false);
  return true;
}

void InspectorRows::ReloadEditText() {
  if (!edited_) return;
  SetEdit(edited_->Value, edited_->Picture == rowpicture::Invalid, true);
}

void InspectorRows::EnterPressed() {
  if (!edited_) return;
  // Enter with nothing modified only resets the same text, selecting it all.
  if (editModified_) CommitEdit(true);
  else SetEdit(editText_, editRed_, true);
}

void InspectorRows::EscapePressed() {
  if (!edited_) return;
  const int mode = config_ ? config_->RevertMode : revertmode::None;
  // Esc reverts only when the mode allows it, an old value exists and it belongs to this row. The
  // revert is committed so the document gets the old value, and forgetting it makes a second Esc
  // only reload.
  if (mode != revertmode::None && !oldValue_.empty() && oldValueRow_ == edited_) {
    editText_ = oldValue_;
    editModified_ = true;
    CommitEdit(true);
    oldValue_.clear();
    oldValueRow_ = nullptr;
  }
  ReloadEditText();
}

void InspectorRows::ClearValue() {
  if (!edited_) return;
  editText_.clear();
  editModified_ = true;
  // An empty value goes to Deliver, which treats it as removing the declaration.
  CommitEdit(true);
}

bool InspectorRows::AddValueSlot() {
  if (!edited_ || !dictionary_) return false;
  PropRow& row = *edited_;
  const std::string name = ToLower(Trim(row.Name));
  if (!dictionary_->HasDynamicProperties(name)) return false;
  std::vector<PropRow*> slots;  // the value rows; "(unsupported)" holds no value of the list
  int unsupportedAt = -1;
  for (const auto& child : row.Children) {
    if (child->Name == kUnsupportedRowName) {
      if (unsupportedAt < 0) unsupportedAt = child->IndexInParent;
    } else {
      slots.push_back(child.get());
    }
  }
  const int count = int(slots.size());
  const TAttribut* definition = dictionary_->FindDefinition(name);
  // MaxValues caps the slots, with 4 when the definition has none or gives no positive value.
  const int most = definition && definition->MaxValues > 0 ? definition->MaxValues : 4;
  if (count >= most) return false;
  // Names for count+1 values may rename existing slots when the naming scheme depends on the
  // count; only names beyond count become new rows.
  const std::vector<std::string> names = dictionary_->DynamicProperties(name, std::min(most, count + 1));
  std::vector<std::unique_ptr<PropRow>> added;
  for (size_t i = 0; i < names.size(); ++i) {
    if (int(i) < count) {
      if (slots[i]->Name != names[i]) {
        slots[i]->Name = names[i];
        Changed(*slots[i]);
      }
      continue;
    }
    auto slot = std::make_unique<PropRow>();
    slot->Name = names[i];
    slot->Kind = prkSubpropName;
    slot->Picture = rowpicture::None;
    slot->Occurrence = row.Occurrence;
    added.push_back(std::move(slot));
  }
  if (added.empty()) return false;
  // New slots go before the first unsupported row so that row stays last.
  InsertChildren(row, unsupportedAt >= 0 ? unsupportedAt : int(row.Children.size()), std::move(added));
  row.Expanded = true;
  Changed(row);
  return true;
}

void InspectorRows::RejectChange(std::string reason) {
  // Meant to be called from OnChange; Deliver clears the flag before the callback and reads it
  // right after.
  rejected_ = true;
  rejectReason_ = std::move(reason);
}

bool InspectorRows::CommitEdit(bool reselect) {
  if (!edited_) return true;
  PropRow& row = *edited_;
  editModified_ = false;
  // An unchanged value delivers nothing; a changed one is first recorded for Esc.
  if (row.Value != editText_) {
    oldValue_ = row.Value;
    oldValueRow_ = &row;
    if (row.Kind == prkSelector) {
      row.Value = editText_;
      Changed(row);
      // A selector change carries occurrence -1 and the selector flag; Deliver stops after
      // OnChange for it.
      Deliver(row, {"selector", row.Value, -1, true});
    } else {
      Commit(row);
    }
  }
  // Committing can clear edited_, for example when its rows were rebuilt, so it is checked again.
  if (reselect && edited_) ReloadEditText();
  return true;
}

// A property row takes the edit's text: checked, shown, expanded when it is a
// shorthand, copied to its twins and handed to the document.
void InspectorRows::Commit(PropRow& row) {
  const bool isShorthand = dictionary_ && dictionary_->FindShorthand(Trim(row.Name));
  const std::string text = editText_;
  const int picture = PictureOfValue(row.Name, text);
  const bool problem = picture == rowpicture::Invalid;
  row.Value = text;
  // Non-shorthands report validity here. Shorthands report through OnShorthandValueChanged after
  // they have been expanded.
  if (!isShorthand && OnValueChanged) OnValueChanged(row, !problem);
  const TAttribut* definition = dictionary_ ? dictionary_->FindDefinition(Trim(row.Name)) : nullptr;
  // In Validate mode an invalid value is refused: the old value returns and nothing is propagated
  // or delivered, and the row keeps its previous picture.
  if (problem && definition && definition->Revertable == revertmode::Validate && !isShorthand) {
    row.Value = oldValue_;
    Changed(row);
    SetEdit(oldValue_, row.Picture == rowpicture::Invalid, false);
    return;
  }
  row.Picture = picture;
  editRed_ = problem;
  if (isShorthand) {
    RemoveChildren(row);
    ExpandShorthand(row);
    if (OnShorthandValueChanged) OnShorthandValueChanged(row, true);
  }
  // Any new non-empty text joins the drop-down entries so it can be picked again while this editor
  // stays open.
  if (config_ && !text.empty() &&
      std::find(config_->Entries.begin(), config_->Entries.end(), text) == config_->Entries.end())
    config_->Entries.push_back(text);
  Changed(row);

  // A sub-property row changes its shorthand's declaration: the values of all
  // its rows, joined.
  PropRow* target = &row;
  // A sub-property edit rebuilds the shorthand's value by joining non-blank children with single
  // spaces in row order. Children "1px", "" and "solid" give "1px solid". The parent's own
  // sub-rows are not expanded again.
  if ((row.Kind == prkSubpropName || row.Kind == prkUnknownSubpropName) && row.Parent && IsPropertyRow(*row.Parent)) {
    target = row.Parent;
    std::string joined;
    for (const auto& child : target->Children) {
      if (Trim(child->Value).empty()) continue;
      if (!joined.empty()) joined += ' ';
      joined += child->Value;
    }
    target->Value = Trim(joined);
    target->Picture = PictureOfValue(target->Name, target->Value);
    Changed(*target);
  }
  // Twins are updated before delivery, which uses the trimmed name.
  PropagateValue(*target);
  Deliver(*target, {Trim(target->Name), target->Value, target->Occurrence, false});
}

// Hands a change to the document and ties the rows to the declaration it
// made, moved or removed.
void InspectorRows::Deliver(PropRow& row, const PropertyChange& change) {
  // Emptying a property the rule does not declare changes nothing.
  if (!change.Selector && change.Value.empty() && change.Occurrence < 0) return;
  // A new declaration takes the count of existing same-named ones as its occurrence: two "margin"
  // declarations give 2.
  int inserted = 0;  // the occurrence a new declaration has: it goes after the others
  if (change.Occurrence < 0) {
    for (const RuleDeclaration& declaration : rule_.Declarations)
      if (EqualsNoCase(declaration.Name, change.Name)) ++inserted;
  }
  // Only a RejectChange made during this OnChange counts.
  rejected_ = false;
  rejectReason_.clear();
  if (OnChange) OnChange(change);
  // A rejected change marks the row invalid and the edit red, and leaves the occurrences alone.
  if (rejected_) {
    row.Picture = rowpicture::Invalid;
    editRed_ = true;
    Changed(row);
    return;
  }
  if (change.Selector) return;
  const bool removed = change.Value.empty();
  // Occurrences are rebased after the change. Rows without a declaration take the new one's
  // occurrence. On removal, rows of the removed one become -1 and later ones move down; removing
  // occurrence 1 of three leaves 0, turns 1 into -1 and 2 into 1.
  ForEachRow(root_, [&](PropRow& other) {
    // Sub-property rows follow their shorthand row, which comes first in tree order.
    if (!IsPropertyRow(other)) {
      // Correct only because a shorthand row is visited before its sub-rows, so they copy its
      // already-updated occurrence.
      if (other.Parent && IsPropertyRow(*other.Parent) && EqualsNoCase(other.Parent->Name, change.Name))
        other.Occurrence = other.Parent->Occurrence;
      return;
    }
    if (!EqualsNoCase(other.Name, change.Name)) return;
    if (change.Occurrence < 0) {
      if (other.Occurrence < 0) other.Occurrence = inserted;
    } else if (removed) {
      if (other.Occurrence == change.Occurrence) other.Occurrence = -1;
      else if (other.Occurrence > change.Occurrence) --other.Occurrence;
    }
  });
}

}  // namespace stylewick
