#include "editor/core/url_fetch.h"

#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

UrlRequestKind RequestKindOfUrl(std::string_view url) {
  size_t end = url.find_first_of("?#");
  if (end != std::string_view::npos) url = url.substr(0, end);
  return ToLower(UrlExtension(url)) == ".css" ? UrlRequestKind::Stylesheet : UrlRequestKind::HtmlPage;
}

std::string NormalizedUrl(std::string_view typed) {
  std::string_view url = TrimView(typed);
  if (url.empty() || url.find("://") != std::string_view::npos) return std::string(url);
  return "http://" + std::string(url);
}

bool IsFetchableUrl(std::string_view url) {
  std::string lower = ToLower(url);
  std::string_view rest;
  if (lower.starts_with("http://")) {
    rest = std::string_view(lower).substr(7);
  } else if (lower.starts_with("https://")) {
    rest = std::string_view(lower).substr(8);
  } else {
    return false;
  }
  size_t hostEnd = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, hostEnd);
  return !host.empty() && host.find_first_of(" \t\r\n") == std::string_view::npos;
}

std::string UnsupportedUrlMessage(std::string_view url) {
  return "Only http and https addresses can be opened: " + std::string(url);
}

std::string TransportErrorMessage(int errorNumber, std::string_view detail) {
  std::string text = "Command failed with error: " + std::to_string(errorNumber);
  if (!detail.empty()) text += "\n" + std::string(detail);
  return text;
}

std::string HttpStatusMessage(int status, std::string_view reason) {
  return "Command failed with error: " + std::to_string(status) + ": " + std::string(reason);
}

std::string DownloadTooLargeMessage(std::string_view url, int64_t limitBytes) {
  return std::string(url) + ": the document is larger than " + std::to_string(limitBytes) +
         " bytes and was not opened";
}

DownloadedStylesheet DecodeDownloadedStylesheet(std::string_view bytes) {
  DownloadedStylesheet out;
  out.Format = DetectTextFormatOfBytes(bytes);
  bool hadMark = false;
  out.Text = DecodeFileText(bytes, out.Format.Format, out.Format.CodePage, &hadMark);
  // Saved again the way it came: without a mark when it had none.
  if (out.Format.Format != FileFormat::EightBit) out.Format.NoByteOrderMark = !hadMark;
  return out;
}

}  // namespace stylewick
