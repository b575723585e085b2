#include "editor/core/preview_pages.h"

namespace stylewick {
const char* DocTypeCaption(int) { return ""; }
std::string DocTypeLine(int) { return {}; }
std::string GeneratedPage(const TCustomCssRoot&, const GeneratorOptions&) { return {}; }
std::optional<std::string> PreviewFilePage(HtmlMessages&, const PreviewFileRequest&) { return std::nullopt; }
std::string SelectorPreviewPage(const TCssSelectorNode&, const std::string&) { return {}; }
std::string OriginalHtmlPage(const THTMLFileReader&, const RecordText&) { return {}; }
std::string WithBaseFolder(std::string_view page, const std::string&) { return std::string(page); }
}  // namespace stylewick
