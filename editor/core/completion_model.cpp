#include "editor/core/completion_model.h"

#include "engine/document.h"

namespace stylewick {

CompletionContext CompletionContextAt(std::string_view, int32_t) { return {}; }
std::string CompletionStatusText(const CompletionContext&) { return {}; }
TypedWord TypedWordAt(std::string_view, int32_t caret) { return {caret, {}}; }
void CompletionModel::Prepare(const TCssRoot&, std::string_view, int32_t, const CompletionSettings&) {}
std::vector<int> CompletionModel::Filter(std::string_view) const { return {}; }
bool ReadSpecialEntry(std::string_view, SpecialEntry&) { return false; }

}  // namespace stylewick
