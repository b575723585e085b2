/*
 * Turns what the user typed for "Open URL" into an address and a request kind, builds the file
 * name and the failure texts shown to the user, and decodes a downloaded stylesheet's bytes to
 * UTF-8. The address path runs NormalizedUrl, then IsFetchableUrl, then RequestKindOfUrl and
 * DownloadFileName. For a stylesheet body, DecodeDownloadedStylesheet first lets the bytes decide
 * between UTF-8, UTF-16 and 8-bit. Only for 8-bit text does it read a label, via CodePageOfLabel,
 * from the Content-Type or the @charset rule.
 */
#include "editor/core/url_fetch.h"

#include <algorithm>

#include "editor/core/charsets.h"
#include "services/text_encoding.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

// The query and fragment are cut off first, so "a.css?v=2" ends in ".css" while "page#x.css" does
// not.
UrlRequestKind RequestKindOfUrl(std::string_view url) {
  size_t end = url.find_first_of("?#");
  if (end != std::string_view::npos) url = url.substr(0, end);
  return ToLower(UrlExtension(url)) == ".css" ? UrlRequestKind::Stylesheet : UrlRequestKind::HtmlPage;
}

std::string DownloadFileName(std::string_view url) {
  size_t end = url.find_first_of("?#");
  std::string_view path = url.substr(0, end);
  if (size_t scheme = path.find("://"); scheme != std::string_view::npos) {
    path.remove_prefix(scheme + 3);
    size_t slash = path.find('/');
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
  }
  std::string name = PercentDecode(UrlFileName(path));
  // A decoded "%2F" or control character must not reach a file dialog as part of a path.
  std::replace_if(name.begin(), name.end(), [](char c) { return c == '/' || (c >= 0 && c < 0x20) || c == 0x7F; }, '_');
  // "." and ".." are refused as well, since they name directories and not files.
  if (name.empty() || name == "." || name == "..")
    return RequestKindOfUrl(url) == UrlRequestKind::Stylesheet ? "noname.css" : "index.html";
  return name;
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

// TransportErrorMessage(7, "connect") gives "Command failed with error: 7", then "connect" on the
// next line.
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

namespace {

// The charset parameter of a Content-Type value, unquoted.
std::string_view ContentTypeCharset(std::string_view contentType) {
  // The lower-case copy is only searched, for "charset=" in any case; the value is cut from the
  // original, so its spelling is kept.
  const std::string lower = ToLower(contentType);
  size_t at = lower.find("charset=");
  if (at == std::string::npos) return {};
  std::string_view value = contentType.substr(at + 8);
  value = value.substr(0, value.find(';'));
  value = TrimView(value);
  // Matching quotes of either kind are removed: `text/css; charset="UTF-8"` gives UTF-8.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

// The name of an @charset rule that opens the sheet: @charset "name";
std::string_view CharsetRuleName(std::string_view bytes) {
  constexpr std::string_view start = "@charset \"";
  // Only the exact bytes `@charset "` at offset 0 count, so a byte-order mark, a blank or single
  // quotes before the name give nothing.
  if (!bytes.starts_with(start)) return {};
  bytes.remove_prefix(start.size());
  size_t end = bytes.find("\";");
  // A name longer than 40 bytes, or one with no closing `";`, gives an empty view.
  return end == std::string_view::npos || end > 40 ? std::string_view() : bytes.substr(0, end);
}

int CharsetOfCodePage(int codePage) {
  // The first entry with this code page and a Value other than 1 wins; kSystemCharset when none
  // has it.
  for (const CharsetEntry& e : Charsets())
    if (e.CodePage == codePage && e.Value != 1) return e.Value;
  return kSystemCharset;
}

}  // namespace

int CodePageOfLabel(std::string_view label) {
  std::string name = ToLower(TrimView(label));
  // Underscores become hyphens, so "Shift_JIS" matches "shift-jis" and "KS_C_5601-1987" matches
  // "ks-c-5601-1987".
  std::replace(name.begin(), name.end(), '_', '-');
  int codePage = 0;
  auto number = [&](std::string_view prefix) -> int {
    if (!name.starts_with(prefix)) return 0;
    std::string_view digits = std::string_view(name).substr(prefix.size());
    // At most five digits, so std::stoi cannot overflow; "windows-" alone or "cp12a" gives 0.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string_view::npos)
      return 0;
    return std::stoi(std::string(digits));
  };
  // Tested before the "windows-" number, which rejects "31j" because it is not all digits.
  if (name == "windows-31j") {
    codePage = 932;
  } else if (int n = number("windows-"); n) {
    codePage = n;
  } else if (int n = number("cp"); n) {
    codePage = n;
  } else if (int n = number("iso-8859-"); n >= 2 && n <= 16) {
    codePage = 28590 + n;
  } else if (name == "iso-8859-1" || name == "latin1" || name == "us-ascii" || name == "ascii") {
    codePage = 1252;  // as browsers read them
  } else if (name == "utf-8" || name == "utf8") {
    codePage = kCodePageUtf8;
  } else if (name == "koi8-r") {
    codePage = 20866;
  } else if (name == "koi8-u") {
    codePage = 21866;
  } else if (name == "shift-jis" || name == "sjis") {
    codePage = 932;
  } else if (name == "gb2312" || name == "gbk") {
    codePage = 936;
  } else if (name == "gb18030") {
    codePage = 54936;
  } else if (name == "big5") {
    codePage = 950;
  } else if (name == "euc-kr" || name == "ks-c-5601-1987") {
    codePage = 949;
  } else if (name == "macintosh" || name == "mac") {
    codePage = 10000;
  }
  // A known label is still refused, as 0, when the system does not support its code page.
  return codePage > 0 && IsSupportedCodePage(codePage) ? codePage : 0;
}

DownloadedStylesheet DecodeDownloadedStylesheet(std::string_view bytes, std::string_view contentType) {
  DownloadedStylesheet out;
  out.Format = DetectTextFormatOfBytes(bytes);
  if (out.Format.Format == FileFormat::EightBit) {
    // Bytes that did not pass as UTF-8 are not read as UTF-8 whatever the label says.
    int declared = CodePageOfLabel(ContentTypeCharset(contentType));
    // The @charset rule is read only when the header names no usable 8-bit code page. A UTF-8
    // label from either source is passed over.
    if (declared == 0 || declared == kCodePageUtf8) declared = CodePageOfLabel(CharsetRuleName(bytes));
    // With no usable label, the code page and charset stay as DetectTextFormatOfBytes set them.
    if (declared != 0 && declared != kCodePageUtf8) {
      out.Format.CodePage = declared;
      out.Format.Charset = CharsetOfCodePage(declared);
    }
  }
  bool hadMark = false;
  out.Text = DecodeFileText(bytes, out.Format.Format, out.Format.CodePage, &hadMark);
  // Saved again the way it came: without a mark when it had none.
  if (out.Format.Format != FileFormat::EightBit) out.Format.NoByteOrderMark = !hadMark;
  return out;
}

}  // namespace stylewick
