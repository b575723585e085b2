/*
 * Opens an HTML page, takes every style block and stylesheet link out of its head as TStyleRec
 * records, and writes the page back by handing SourceText, the records, the elements of removed
 * records and the place for new styles to WriteBack. ReadFromFile fills SourceText, StrippedHtml
 * and the records, each with a Place and an AsRead snapshot of its fields. WriteToFile splices,
 * encodes and writes, then StandOn reparses the written text so that Places and snapshots point
 * into it. removed_ gathers the elements of records freed through Forget until the next read or
 * write, and the byte length and hash kept by RememberBytes let HasFileChanged notice outside
 * edits.
 */
#include "services/html/html_file_reader.h"

#include <filesystem>
#include <functional>

#include "services/file_io.h"
#include "services/html/html_write_back.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

// None also marks a style block in HeadStylesheet.
enum class LinkType { None, Stylesheet, Alternate };

// A link counts when it has an href and its rel, without blanks, is
// "stylesheet" or "alternatestylesheet" (in any case).
LinkType StylesheetLinkType(const DomNode& link) {
  if (!link.HasAttribute("href") || !link.HasAttribute("rel")) return LinkType::None;
  std::string rel;
  // For example rel="Alternate Stylesheet" loses its blank and is lowered to
  // "alternatestylesheet", which gives Alternate.
  for (char c : link.Attribute("rel"))
    if (!IsBlank(c)) rel += LowerAscii(c);
  if (rel == "stylesheet") return LinkType::Stylesheet;
  if (rel == "alternatestylesheet") return LinkType::Alternate;
  return LinkType::None;
}

// Builds a new style element holding text as one text node; an empty media or title leaves that
// attribute out.
std::unique_ptr<DomNode> StyleElement(std::string_view text, const std::string& media, const std::string& title) {
  auto style = DomNode::CreateElement("style");
  style->SetAttribute("type", "text/css");
  if (!media.empty()) style->SetAttribute("media", media);
  if (!title.empty()) style->SetAttribute("title", title);
  style->AppendChild(DomNode::CreateText(std::string(text)));
  return style;
}

// Builds a new link element; as in StyleElement, an empty media or title is not set.
std::unique_ptr<DomNode> LinkElement(std::string_view rel, std::string_view href, const std::string& media,
                                     const std::string& title) {
  auto link = DomNode::CreateElement("link");
  link->SetAttribute("rel", std::string(rel));
  link->SetAttribute("href", std::string(href));
  if (!media.empty()) link->SetAttribute("media", media);
  if (!title.empty()) link->SetAttribute("title", title);
  return link;
}

// The head's children, taken before any of them is removed.
std::vector<const DomNode*> ChildrenOf(const DomNode& node) {
  std::vector<const DomNode*> children;
  for (const auto& child : node.Children()) children.push_back(child.get());
  return children;
}

// One stylesheet element of a head, with whether it is a block or which kind of link it is.
struct HeadStylesheet {
  const DomNode* Element;
  LinkType Type;  // None for a style block
};

// The style blocks and stylesheet links among the head's children, in order.
std::vector<HeadStylesheet> HeadStylesheets(const DomNode& head) {
  std::vector<HeadStylesheet> found;
  // Only element children count; text and comments between them are passed over.
  for (const DomNode* child : ChildrenOf(head)) {
    if (!child->IsElement()) continue;
    if (child->Name() == "style") {
      found.push_back({child, LinkType::None});
    } else if (child->Name() == "link") {
      LinkType type = StylesheetLinkType(*child);
      if (type != LinkType::None) found.push_back({child, type});
    }
  }
  return found;
}

// The record's fields as they now stand in the page.
void RememberFields(TStyleRec& rec) {
  // A linked record's text comes from its file, not from the page, so its snapshot takes an empty
  // text.
  rec.Place.AsRead = {rec.Place.Linked ? std::string() : rec.Text, rec.FileName, rec.Href, rec.Media, rec.Title,
                      rec.Kind};
}

}  // namespace

StylesheetLocation LocateStylesheet(const std::string& pageFolder, std::string_view href) {
  std::string_view trimmed = TrimView(href);
  // A blank href finds nothing: NotFound with an empty path.
  if (trimmed.empty()) return {};
  if (IsOnlineAddress(trimmed)) return {StylesheetPlace::Online, std::string(trimmed)};
  // A protocol-relative href ("//...") is taken as online with "https:" put before it.
  if (trimmed.substr(0, 2) == "//") return {StylesheetPlace::Online, "https:" + std::string(trimmed)};

  std::string path = FileUrlToPath(trimmed);
  if (!UrlScheme(path).empty()) return {StylesheetPlace::NotFound, path};  // ftp:, data:, ...
  // Only when FileUrlToPath left the text as it was is the query or fragment cut and percent
  // escapes decoded, so "css/a%20b.css?v=2" becomes "css/a b.css".
  if (path == trimmed) path = PercentDecode(trimmed.substr(0, trimmed.find_first_of("?#")));
  fs::path named = fs::path(path).lexically_normal();
  // An absolute path is checked as it stands, never against the page folder.
  if (named.is_absolute())
    return {FileExists(named.string()) ? StylesheetPlace::Local : StylesheetPlace::NotFound, named.string()};

  std::error_code ec;
  // Without an existing page folder a relative path is not looked up at all and comes back
  // NotFound as named.
  if (!pageFolder.empty() && fs::is_directory(pageFolder, ec)) {
    fs::path full = (fs::path(pageFolder) / named).lexically_normal();
    if (FileExists(full.string())) return {StylesheetPlace::Local, full.string()};
    // Fallback: the file's bare name straight in the page folder, so "css/a.css" also finds a.css
    // beside the page.
    fs::path bare = (fs::path(pageFolder) / named.filename()).lexically_normal();
    if (FileExists(bare.string())) return {StylesheetPlace::Local, bare.string()};
  }
  return {StylesheetPlace::NotFound, named.string()};
}

THTMLFileReader::THTMLFileReader(HtmlMessages& messages) : messages_(messages) {}

// A relative FileName resolves against the process's current directory; an empty name or a failed
// resolution gives an empty folder.
std::string THTMLFileReader::PageFolder() const {
  if (FileName.empty()) return {};
  std::error_code ec;
  fs::path page = fs::absolute(FileName, ec);
  return ec ? std::string() : page.lexically_normal().parent_path().string();
}

int THTMLFileReader::ReadFromFile(const std::string& fileName, bool& success) {
  success = false;
  FileName = fileName;
  // Nothing of an earlier page may survive a read that fails.
  Loaded = false;
  SourceText.clear();
  StrippedHtml.clear();
  ClearStyles();
  // ClearStyles pushes the old records' elements onto removed_ through Forget, so removed_ is
  // cleared after it: those elements belong to the earlier page.
  removed_.clear();
  newStyles_ = {};
  // If ReadFileBytes throws, the state is already reset, so the reader is left empty and not
  // Loaded.
  std::string bytes = ReadFileBytes(fileName);
  PageText page = DecodePageBytes(bytes);
  // The length and hash are of the raw bytes before decoding, the same bytes HasFileChanged reads
  // back.
  RememberBytes(bytes);
  SourceText = std::move(page.Text);
  Encoding = page.Encoding;
  ByteOrderMark = page.ByteOrderMark;

  std::unique_ptr<DomDocument> doc = DomDocument::Parse(SourceText);
  DomNode* head = doc ? doc->FirstElement("head") : nullptr;
  // Loaded is set even without a head, so WrittenText and WriteToFile still work on such a page.
  Loaded = true;
  if (doc) newStyles_ = NewStylesPlaceOf(*doc, SourceText);
  if (!head) {
    // "1" means the page parsed but has no head, "2" that it did not parse; success stays false.
    messages_.ShowWarning(std::string("No header (") + (doc ? "1" : "2") + ") found in " + fileName +
                          ", can't read style info");
    return 0;
  }
  // Each element gives its record before it leaves the head, so the records follow the order of
  // the head and StrippedHtml holds the page without any stylesheet element.
  for (const HeadStylesheet& sheet : HeadStylesheets(*head)) {
    if (sheet.Type == LinkType::None)
      TakeStyleElement(*sheet.Element);
    else
      TakeLinkElement(*sheet.Element, sheet.Type == LinkType::Alternate);
    head->RemoveChild(*sheet.Element);
  }
  StrippedHtml = doc->ToHtml();
  success = true;
  return StyleCount();
}

void THTMLFileReader::TakeStyleElement(const DomNode& style) {
  // Each text or CDATA child of the block becomes its own record; all of them share the block's
  // media, title and Place and keep the default Persistent kind.
  for (const auto& child : style.Children()) {
    if (child->Kind() != DomKind::Text && child->Kind() != DomKind::CData) continue;
    TStyleRec& rec = AddStyle();
    rec.Text = child->Text();
    rec.Media = style.Attribute("media");
    rec.Title = style.Attribute("title");
    rec.Place = PlaceOf(style, SourceText);
    RememberFields(rec);
  }
}

void THTMLFileReader::TakeLinkElement(const DomNode& link, bool alternate) {
  TStyleRec& rec = AddStyle();
  rec.Href = link.Attribute("href");
  rec.Media = link.Attribute("media");
  rec.Title = link.Attribute("title");
  // For example a titled link with rel="stylesheet" is Preferred and an untitled one Persistent,
  // while an alternate link is Alternate whatever its title.
  rec.Kind = alternate ? stylekind::Alternate : rec.Title.empty() ? stylekind::Persistent : stylekind::Preferred;

  // The page folder is worked out afresh from FileName for each link.
  StylesheetLocation where = LocateStylesheet(PageFolder(), rec.Href);
  rec.FileName = where.Path;
  rec.Online = where.Place == StylesheetPlace::Online;
  if (where.Place == StylesheetPlace::Local) {
    try {
      rec.Text = ReadPageFile(where.Path).Text;
    } catch (const FileError&) {
      rec.Text.clear();  // unreadable counts as missing
    }
  }
  // Online records keep Missing at 0; a local file that was not found, could not be read or is
  // empty counts as missing.
  if (!rec.Online) rec.Missing = rec.Text.empty() ? 1 : 0;
  rec.Place = PlaceOf(link, SourceText);
  RememberFields(rec);
}

// The head is written from doc and the body copied from source, so only the head is rebuilt.
std::string SpliceAtBody(const DomDocument& doc, std::string_view source, const CharacterFits& fits) {
  HtmlWriteOptions options;
  options.Fits = fits;
  options.StopAt = PageBodyPart(doc);
  std::string head = doc.ToHtml(options);
  if (!options.StopAt) {  // no body element: split at the text "<body" instead
    size_t at = FindNoCase(head, "<body");
    // With no "<body" in the written text, the head part is dropped altogether.
    head.resize(at == std::string::npos ? 0 : at);
  }

  size_t bodyStart = 0;
  std::unique_ptr<DomDocument> original = DomDocument::Parse(source);
  const DomNode* body = original ? PageBodyPart(*original) : nullptr;
  // The body's offset comes from a fresh parse of source and is used only when it lies inside
  // source; otherwise the first "<body" in source, otherwise 0, which appends all of source.
  if (body && body->SourceOffset() <= source.size()) {
    bodyStart = body->SourceOffset();
  } else {
    size_t at = FindNoCase(source, "<body");
    if (at != std::string_view::npos) bodyStart = at;
  }
  return head + std::string(source.substr(bodyStart));
}

WrittenPage THTMLFileReader::Splice(bool embedAll) const {
  std::vector<const TStyleRec*> records;
  for (const auto& rec : styles_) records.push_back(rec.get());
  return Splice(records, embedAll);
}

WrittenPage THTMLFileReader::Splice(const std::vector<const TStyleRec*>& records, bool embedAll) const {
  // The page's encoding decides which characters fit; removed_ lets WriteBack cut the elements of
  // freed records.
  return WriteBack(SourceText, newStyles_, records, removed_, embedAll, FitsEncoding(Encoding));
}

std::string THTMLFileReader::WrittenText() const { return Loaded ? Splice(false).Text : std::string(); }

bool THTMLFileReader::WriteToFile(const std::string& fileName) {
  if (!Loaded) return false;
  // An empty fileName writes back to the page the reader stands on.
  std::string target = fileName.empty() ? FileName : fileName;
  // One Splice result gives both the bytes written and the element offsets StandOn uses, so the
  // two cannot differ.
  WrittenPage written = Splice(false);
  std::string bytes = EncodePageText(written.Text, Encoding, ByteOrderMark);
  WriteFileAtomically(target, bytes);
  FileName = target;
  StandOn(written, bytes);
  return true;
}

void THTMLFileReader::StandOn(const WrittenPage& written, std::string_view bytes) {
  RememberBytes(bytes);
  // removed_ is emptied because the written text no longer holds the elements it named.
  removed_.clear();
  SourceText = written.Text;
  std::unique_ptr<DomDocument> doc = DomDocument::Parse(SourceText);
  DomNode* head = doc ? doc->FirstElement("head") : nullptr;
  newStyles_ = doc ? NewStylesPlaceOf(*doc, SourceText) : NewStylesPlace{};
  std::vector<HeadStylesheet> sheets;
  if (head) sheets = HeadStylesheets(*head);
  // written.Elements runs parallel to styles_: entry i is the offset of record i's element in the
  // written text, or npos when it got none, and then its Place stays empty.
  for (size_t i = 0; i < styles_.size(); ++i) {
    TStyleRec& rec = *styles_[i];
    rec.Place = {};
    if (written.Elements[i] == std::string::npos) continue;
    for (const HeadStylesheet& sheet : sheets) {
      // A record is matched to the head's stylesheet element starting at that offset in the
      // reparsed text, and its fields are snapshot as now written.
      if (sheet.Element->SourceOffset() != written.Elements[i]) continue;
      rec.Place = PlaceOf(*sheet.Element, SourceText);
      RememberFields(rec);
      break;
    }
  }
  // Without a head, StrippedHtml keeps the value it had before.
  if (!head) return;
  for (const HeadStylesheet& sheet : sheets) head->RemoveChild(*sheet.Element);
  StrippedHtml = doc->ToHtml();
}

void THTMLFileReader::RememberBytes(std::string_view bytes) {
  fileSize_ = bytes.size();
  fileHash_ = std::hash<std::string_view>{}(bytes);
}

bool THTMLFileReader::HasFileChanged() const {
  // A reader that is not Loaded, has no file name or whose file is gone reports no change.
  if (!Loaded || FileName.empty() || !FileExists(FileName)) return false;
  try {
    std::string bytes = ReadFileBytes(FileName);
    // The lengths are compared first; equal lengths fall back to the hash.
    return bytes.size() != fileSize_ || std::hash<std::string_view>{}(bytes) != fileHash_;
  } catch (const FileError&) {
    return true;  // there, but not readable as it was
  }
}

std::string THTMLFileReader::HtmlWithEmbeddedStyles() const {
  return Loaded ? Splice(true).Text : StrippedHtml;
}

std::string THTMLFileReader::HtmlWithEmbeddedStyles(const StyleTextOf& textOf) const {
  if (!Loaded) return StrippedHtml;
  // Copies take the documents' texts, so the records keep what the page holds.
  std::vector<TStyleRec> copies;
  copies.reserve(styles_.size());
  for (const auto& rec : styles_) {
    copies.push_back(*rec);
    if (!textOf) continue;
    // A null textOf keeps each copy's own text; the copies keep their Places, so each is spliced
    // where its record stands.
    if (std::optional<std::string> text = textOf(*rec)) copies.back().Text = std::move(*text);
  }
  std::vector<const TStyleRec*> records;
  for (const TStyleRec& rec : copies) records.push_back(&rec);
  return Splice(records, true).Text;
}

std::string THTMLFileReader::MergedText() const {
  std::string merged;
  // With no records the result is empty.
  for (const auto& rec : styles_) merged += rec->Text + "\n";
  return merged;
}

TStyleRec& THTMLFileReader::AddStyle() {
  // Records are held by unique_ptr, so the reference returned stays valid as styles_ grows.
  styles_.push_back(std::make_unique<TStyleRec>());
  styles_.back()->Reader = this;
  return *styles_.back();
}

void THTMLFileReader::ClearStyles() {
  for (const auto& rec : styles_) Forget(*rec);
  styles_.clear();
}

void THTMLFileReader::Forget(const TStyleRec& style) {
  // A new record has no known Place and leaves nothing to cut.
  if (style.Place.Known()) removed_.push_back(style.Place.Element);
}

bool THTMLFileReader::RemoveStyle(const TStyleRec& style) {
  for (auto it = styles_.begin(); it != styles_.end(); ++it) {
    if (it->get() != &style) continue;
    // Forget runs before erase, which destroys the record.
    Forget(style);
    styles_.erase(it);
    return true;
  }
  return false;
}

TStyleRec* THTMLFileReader::StyleAt(int index) const {
  if (index < 0 || index >= StyleCount()) return nullptr;
  return styles_[static_cast<size_t>(index)].get();
}

std::string InsertStyleInfo(HtmlMessages& messages, const std::string& pageFile, std::string_view href,
                            std::string_view text, bool embed) {
  return PageWithStyleInfo(messages, pageFile, href, text, embed).Text;
}

PageText PageWithStyleInfo(HtmlMessages& messages, const std::string& pageFile, std::string_view href,
                           std::string_view text, bool embed) {
  // A page without a head gives an empty PageText after the warning.
  PageText page = ReadPageFile(pageFile);
  std::unique_ptr<DomDocument> doc = DomDocument::Parse(page.Text);
  DomNode* head = doc ? doc->FirstElement("head") : nullptr;
  if (!head) {
    messages.ShowWarning("No header found in " + pageFile + ", can't insert style info");
    return {};
  }
  for (const DomNode* child : ChildrenOf(*head)) {
    bool isStyle = child->Name() == "style";
    // Only rel exactly "stylesheet" after trimming, in any case, is taken out; "alternate
    // stylesheet" links stay.
    bool isLink = child->Name() == "link" && EqualsNoCase(TrimView(child->Attribute("rel")), "stylesheet");
    if (child->IsElement() && (isStyle || isLink)) head->RemoveChild(*child);
  }
  if (embed) {
    // The new element goes last in the head, with no media or title.
    head->AppendChild(StyleElement(text, {}, {}));
  } else {
    head->AppendChild(LinkElement("stylesheet", href, {}, {}));
  }
  // The result keeps the page's encoding and byte-order mark, and its characters are fitted to
  // that encoding.
  return {SpliceAtBody(*doc, page.Text, FitsEncoding(page.Encoding)), page.Encoding, page.ByteOrderMark};
}

}  // namespace stylewick
