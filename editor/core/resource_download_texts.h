#pragma once
// The texts of "Download resources" and "Download HTML resources": the
// notices when a precondition is missing and the dialog's text line.

#include <string>
#include <string_view>

namespace stylewick {

inline constexpr std::string_view kNoStylesheetResourcesText = "Stylesheet contains no resources to download";
inline constexpr std::string_view kNoHtmlResourcesText = "HTML document contains no resources to download";
inline constexpr std::string_view kNoHtmlFileText = "A requested operation can't be processed - no HTML file available";
inline constexpr std::string_view kNoHtmlUrlText = "A requested operation can't be processed - URL not specified";

// Why "Download resources" cannot run: "A requested operation can't be
// processed" and a sentence for each of the file name and the URL the
// document lacks. Empty when it has both.
std::string DownloadResourcesNotice(bool hasFileName, bool hasUrl);

// The dialog's text line for a stylesheet (its URL) or a page (its base URL)
// with rowCount rows, and the folder the files go into.
std::string StylesheetResourcesText(std::string_view url, size_t rowCount, std::string_view targetFolder);
std::string HtmlResourcesText(std::string_view url, size_t rowCount, std::string_view targetFolder);

}  // namespace stylewick
