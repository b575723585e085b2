/*
 * Checks the helpers that turn a typed or linked address into a download: which kind of request a
 * URL makes, the file name a download is saved under, how typed input is cleaned, which addresses
 * may be fetched, the wording of fetch errors, and how a downloaded stylesheet's bytes become
 * UTF-8 text together with the format to save it back in. Most checks are parameterised tables,
 * and each prints its input on failure so that the broken row is named. The decoding cases fix an
 * order of evidence: a byte order mark or valid UTF-8 decides first, then the server's charset
 * label, then an @charset rule, and 8-bit bytes that a label calls UTF-8 take the system code
 * page.
 */
#include "editor/core/url_fetch.h"

#include <gtest/gtest.h>

#include "services/text_encoding.h"

namespace stylewick {
namespace {

// One row of the request-kind table: the address and the kind it must give.
struct KindCase {
  const char* url;
  UrlRequestKind kind;
};

class RequestKind : public ::testing::TestWithParam<KindCase> {};

// Only the extension of the last path segment counts, compared without case, and the query and
// fragment are cut off first. So a.css?v=2 is a stylesheet, while page?file=a.css, a.css.php, a
// directory and a bare host are pages.
TEST_P(RequestKind, FollowsTheLowerCaseExtensionOfTheFileName) {
  EXPECT_EQ(RequestKindOfUrl(GetParam().url), GetParam().kind) << GetParam().url;
}

// Any address that does not end in .css once the query and fragment are gone falls to HtmlPage,
// including one with no path at all.
INSTANTIATE_TEST_SUITE_P(
    Urls, RequestKind,
    ::testing::Values(KindCase{"http://example.org/site/style.css", UrlRequestKind::Stylesheet},
                      KindCase{"https://example.org/STYLE.CSS", UrlRequestKind::Stylesheet},
                      KindCase{"http://example.org/a.css?v=2", UrlRequestKind::Stylesheet},
                      KindCase{"http://example.org/a.css#top", UrlRequestKind::Stylesheet},
                      KindCase{"http://example.org/page.html", UrlRequestKind::HtmlPage},
                      KindCase{"http://example.org/css/", UrlRequestKind::HtmlPage},
                      KindCase{"http://example.org/a.css.php", UrlRequestKind::HtmlPage},
                      KindCase{"http://example.org/page?file=a.css", UrlRequestKind::HtmlPage},
                      KindCase{"http://example.org", UrlRequestKind::HtmlPage}));

struct NameCase {
  const char* url;
  const char* name;
};

class DownloadName : public ::testing::TestWithParam<NameCase> {};

// The name comes from the last segment once the query and fragment are removed, with percent
// escapes decoded. A decoded slash or a control byte becomes an underscore, so the result can
// never point into another directory.
TEST_P(DownloadName, IsTheFileNameOfThePathAndNeverAPath) {
  EXPECT_EQ(DownloadFileName(GetParam().url), GetParam().name) << GetParam().url;
}

// An empty last segment, or one that decodes to a dot-dot name, gives index.html. A slash inside
// the query does not lend its tail as a name, as the last row shows.
INSTANTIATE_TEST_SUITE_P(Urls, DownloadName,
                         ::testing::Values(NameCase{"http://example.org/site/page.html", "page.html"},
                                           NameCase{"http://example.org/a.css?v=2#x", "a.css"},
                                           NameCase{"http://example.org/my%20page.htm", "my page.htm"},
                                           NameCase{"http://example.org/..%2F..%2Fetc%2Fpasswd", ".._.._etc_passwd"},
                                           NameCase{"http://example.org/a%0Ab.css", "a_b.css"},
                                           NameCase{"http://example.org/%2E%2E", "index.html"},
                                           NameCase{"http://example.org/dir/", "index.html"},
                                           NameCase{"http://example.org", "index.html"},
                                           NameCase{"http://example.org?q=/x.css", "index.html"}));

TEST(UrlInput, TypedAddressesAreTrimmedAndGetAScheme) {
  EXPECT_EQ(NormalizedUrl("  example.org/a.css \n"), "http://example.org/a.css");
  EXPECT_EQ(NormalizedUrl("https://example.org/"), "https://example.org/");
  EXPECT_EQ(NormalizedUrl("   "), "");
}

// The scheme is compared without case, and a port or a numeric host is accepted. The host must be
// present and must hold no blanks; the refusal message quotes the address after a fixed sentence.
TEST(UrlInput, OnlyHttpAndHttpsWithAHostAreFetched) {
  EXPECT_TRUE(IsFetchableUrl("http://127.0.0.1:8080/a.css"));
  EXPECT_TRUE(IsFetchableUrl("HTTPS://example.org"));
  EXPECT_FALSE(IsFetchableUrl("file:///etc/passwd"));
  EXPECT_FALSE(IsFetchableUrl("ftp://example.org/a.css"));
  EXPECT_FALSE(IsFetchableUrl("http:///a.css"));
  EXPECT_FALSE(IsFetchableUrl("http://exa mple.org/"));
  EXPECT_EQ(UnsupportedUrlMessage("ftp://x/a.css"), "Only http and https addresses can be opened: ftp://x/a.css");
}

// Transport failures are numbered and may carry a detail on a second line. HTTP failures put the
// reason after the status, and the size message names the limit in bytes.
TEST(FetchMessages, NameTheErrorNumberOrTheStatusAndReason) {
  EXPECT_EQ(TransportErrorMessage(1), "Command failed with error: 1");
  EXPECT_EQ(TransportErrorMessage(3, "http://x/a.css: Host x not found"),
            "Command failed with error: 3\nhttp://x/a.css: Host x not found");
  EXPECT_EQ(HttpStatusMessage(404, "Not Found"), "Command failed with error: 404: Not Found");
  EXPECT_EQ(DownloadTooLargeMessage("http://x/a.css", 10),
            "http://x/a.css: the document is larger than 10 bytes and was not opened");
}

// One decoding row: the downloaded bytes, the format they must be saved back in, and whether that
// save must leave out a byte order mark.
struct DecodeCase {
  std::string bytes;
  FileFormat format;
  bool noByteOrderMark;
};

class DownloadedStylesheetDecoding : public ::testing::TestWithParam<DecodeCase> {};

// "a::after { content: "café €" }" arrives intact whatever the server sent.
TEST_P(DownloadedStylesheetDecoding, GivesUtf8TextAndTheFormatToSaveItIn) {
  // Every row must decode to these same UTF-8 bytes, so the rows differ only in the expected
  // format and mark flag.
  const std::string text = "a::after { content: \"caf\xC3\xA9 \xE2\x82\xAC\" }";
  DownloadedStylesheet sheet = DecodeDownloadedStylesheet(GetParam().bytes);
  EXPECT_EQ(sheet.Text, text);
  EXPECT_EQ(sheet.Format.Format, GetParam().format);
  EXPECT_EQ(sheet.Format.NoByteOrderMark, GetParam().noByteOrderMark);
}

// Builds the UTF-16 form of the sample in either byte order, with the matching byte order mark in
// front when mark is set.
std::string Utf16(bool bigEndian, bool mark) {
  std::string out = mark ? std::string(bigEndian ? "\xFE\xFF" : "\xFF\xFE") : std::string();
  return out + EncodeUtf16("a::after { content: \"caf\xC3\xA9 \xE2\x82\xAC\" }", bigEndian);
}

// Plain UTF-8 is saved without a mark, while a UTF-8 mark is kept for the save. A UTF-16 mark
// fixes the byte order, and bytes that are not valid UTF-8 are read as 8-bit text.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DownloadedStylesheetDecoding,
    ::testing::Values(DecodeCase{"a::after { content: \"caf\xC3\xA9 \xE2\x82\xAC\" }", FileFormat::Utf8, true},
                      DecodeCase{"\xEF\xBB\xBF" "a::after { content: \"caf\xC3\xA9 \xE2\x82\xAC\" }", FileFormat::Utf8,
                                 false},
                      DecodeCase{Utf16(false, true), FileFormat::Utf16LE, false},
                      DecodeCase{Utf16(true, true), FileFormat::Utf16BE, false},
                      DecodeCase{"a::after { content: \"caf\xE9 \x80\" }", FileFormat::EightBit, false}));

struct LabelCase {
  const char* label;
  int codePage;
};

class CharsetLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(CharsetLabel, NamesItsCodePage) { EXPECT_EQ(CodePageOfLabel(GetParam().label), GetParam().codePage); }

// Labels are trimmed and matched without case, and common aliases are accepted. ISO-8859-1 and
// us-ascii both give 1252. Unknown names, an out-of-range number, a bare cp prefix and the empty
// label all give 0.
INSTANTIATE_TEST_SUITE_P(Labels, CharsetLabel,
                         ::testing::Values(LabelCase{"windows-1251", 1251}, LabelCase{" Windows-1250 ", 1250},
                                           LabelCase{"cp1253", 1253}, LabelCase{"ISO-8859-2", 28592},
                                           LabelCase{"iso_8859-5", 28595}, LabelCase{"ISO-8859-1", 1252},
                                           LabelCase{"us-ascii", 1252}, LabelCase{"KOI8-R", 20866},
                                           LabelCase{"Shift_JIS", 932}, LabelCase{"windows-31j", 932},
                                           LabelCase{"Big5", 950}, LabelCase{"utf-8", 65001},
                                           LabelCase{"x-klingon", 0}, LabelCase{"windows-99999", 0},
                                           LabelCase{"cp", 0}, LabelCase{"", 0}));

// Cyrillic "Привет" in windows-1251.
const char kCyrillic1251[] = "p::before { content: \"\xCF\xF0\xE8\xE2\xE5\xF2\" }";
// The UTF-8 form that kCyrillic1251 must decode to.
const char kCyrillicUtf8[] = "p::before { content: \"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\" }";

// The bytes carry no mark and are not valid UTF-8, so the charset parameter of the content type
// picks the code page whether or not it is quoted.
TEST(DownloadedStylesheetDecoding, EightBitTextTakesTheCodePageTheServerOrTheSheetNames) {
  DownloadedStylesheet sheet = DecodeDownloadedStylesheet(kCyrillic1251, "text/css; charset=\"windows-1251\"");
  EXPECT_EQ(sheet.Text, kCyrillicUtf8);
  EXPECT_EQ(sheet.Format.Format, FileFormat::EightBit);
  EXPECT_EQ(sheet.Format.CodePage, 1251);
  EXPECT_EQ(sheet.Format.Charset, 204);

  // With no charset in the content type, the @charset rule at the top of the sheet decides, and
  // the rule itself stays in the decoded text.
  const std::string rule = "@charset \"windows-1251\";\n";
  sheet = DecodeDownloadedStylesheet(rule + kCyrillic1251, "text/css");
  EXPECT_EQ(sheet.Text, rule + kCyrillicUtf8);
  EXPECT_EQ(sheet.Format.CodePage, 1251);

  // The server's label wins over the rule; an unknown label falls back to it.
  EXPECT_EQ(DecodeDownloadedStylesheet("@charset \"koi8-r\";" + std::string(kCyrillic1251), "text/css;charset=cp1251")
                .Format.CodePage,
            1251);
  // x-unknown maps to 0, so the rule's windows-1251 is used instead.
  EXPECT_EQ(DecodeDownloadedStylesheet(rule + kCyrillic1251, "text/css; charset=x-unknown").Format.CodePage, 1251);
}

// In both directions shown here, what the bytes prove comes before any label.
TEST(DownloadedStylesheetDecoding, LabelsNeverOverruleWhatTheBytesShow) {
  // UTF-8 bytes stay UTF-8 whatever the server claims.
  DownloadedStylesheet sheet = DecodeDownloadedStylesheet(kCyrillicUtf8, "text/css; charset=windows-1251");
  EXPECT_EQ(sheet.Text, kCyrillicUtf8);
  EXPECT_EQ(sheet.Format.Format, FileFormat::Utf8);
  // 8-bit bytes labelled UTF-8 are not let through as broken UTF-8.
  sheet = DecodeDownloadedStylesheet("a { content: \"caf\xE9 \x80\" }", "text/css; charset=utf-8");
  // The utf-8 label cannot be honoured, and no other label is given, so the system code page is
  // used; the expected text matches the label-free 8-bit row above.
  EXPECT_EQ(sheet.Format.Format, FileFormat::EightBit);
  EXPECT_EQ(sheet.Format.CodePage, kSystemCodePage);
  EXPECT_EQ(sheet.Text, "a { content: \"caf\xC3\xA9 \xE2\x82\xAC\" }");
}

// No bytes means no mark and no evidence either way, and the result is empty text rather than a
// failure.
TEST(DownloadedStylesheetDecoding, EmptyBodyIsAnEmptyDocument) {
  EXPECT_EQ(DecodeDownloadedStylesheet("").Text, "");
}

}  // namespace
}  // namespace stylewick
