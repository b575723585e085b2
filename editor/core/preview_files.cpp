#include "editor/core/preview_files.h"

namespace stylewick {
const char* PreviewPageStem(PreviewPageKind) { return ""; }
PreviewFiles::PreviewFiles(std::string runtimeFolder) : runtime_(std::move(runtimeFolder)) {}
PreviewFiles::~PreviewFiles() = default;
std::string PreviewFiles::Write(const void*, PreviewPageKind, const std::string&, bool, std::string_view) { return {}; }
void PreviewFiles::Forget(const void*) {}
void PreviewFiles::RemoveAll() {}
}  // namespace stylewick
