/*
 * Builds the user-facing texts of the resource download dialogs. One is a notice saying which of
 * the document's file name and URL is missing. The other is the dialog's line for a stylesheet or
 * an HTML page; both forms share one tail text and end with the target folder.
 */
#include "editor/core/resource_download_texts.h"

#include "services/text_util.h"

namespace stylewick {

namespace {

// The tail starts with a space so that it follows the link count directly.
constexpr std::string_view kResourcesTail =
    " listed below. Click \"Download\" button to make it available local. Note that existing files are initially "
    "unchecked. To download and replace existing files, check corresponding items.";

// The Part's line names no folder; the files now go below the target folder, so it is named too.
std::string TargetSentence(std::string_view targetFolder) {
  return "\nFiles are saved below " + std::string(targetFolder) + ".";
}

}  // namespace

std::string DownloadResourcesNotice(bool hasFileName, bool hasUrl) {
  // With both present no notice is needed, and the caller can go ahead.
  if (hasFileName && hasUrl) return {};
  std::string text = "A requested operation can't be processed\n\n";
  if (!hasFileName)
    text += "Document filename doesn't exist - can't enumerate local paths. Save document and try again\n\n";
  if (!hasUrl)
    text +=
        "Document URL unknown - can't enumerate remote resources paths. Use File - Document properties to specify "
        "remote URL for current document";
  // Trim drops the "\n\n" left after the file-name sentence when only the file name is missing.
  return Trim(text);
}

std::string StylesheetResourcesText(std::string_view url, size_t rowCount, std::string_view targetFolder) {
  return "Stylesheet " + std::string(url) + " contains " + std::to_string(rowCount) + " link(s)" +
         std::string(kResourcesTail) + TargetSentence(targetFolder);
}

std::string HtmlResourcesText(std::string_view url, size_t rowCount, std::string_view targetFolder) {
  return "HTML document " + std::string(url) + " contains " + std::to_string(rowCount) + " resource link(s)" +
         std::string(kResourcesTail) + TargetSentence(targetFolder);
}

}  // namespace stylewick
