/*
 * Carries out page-level stylesheet edits on a THTMLFileReader and its TStyleRec records: adding
 * embedded or linked records, merging all records into one, creating the file a missing link
 * names, rebasing hrefs after the page moves, and switching a record between embedded and linked
 * through an HtmlHostLink. Both merge functions call RequireNoneEdited before changing anything,
 * so callers detach the tabs that TabsEditingPage reports, and ask the questions built here,
 * beforehand. Every path taken from an href passes through ConfinedHrefPath, which yields either a
 * path inside the page's folder or the reason it is refused.
 */
#include "editor/core/page_embedding.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "editor/core/document_list.h"
#include "services/file_io.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

// Sorted and deduplicated, so a tab holding several records of the page is named once, in tab
// order.
std::vector<int> SortedTabs(std::vector<int> tabs) {
  std::sort(tabs.begin(), tabs.end());
  tabs.erase(std::unique(tabs.begin(), tabs.end()), tabs.end());
  return tabs;
}

// Merging frees every record; one still edited in a tab would leave that
// tab's link pointing at freed memory, so it is refused before anything changes.
void RequireNoneEdited(const THTMLFileReader& reader) {
  for (int k = 0; k < reader.StyleCount(); ++k)
    if (reader.StyleAt(k)->Document)
      throw std::logic_error("a stylesheet of " + reader.FileName + " is still open in a tab");
}

// The local file a record's href names, confined to the page's folder.
struct HrefPath {
  std::string Named;  // the path as the href names it (decoded)
  std::string Full;   // inside the page's folder; empty when refused
  std::string Reason;
};

// When FileUrlToPath leaves the href unchanged, only the part before any "?" or "#" is kept and
// percent-decoded; "css/a%20b.css?v=2" gives Named "css/a b.css".
HrefPath ConfinedHrefPath(const THTMLFileReader& reader, const TStyleRec& style) {
  HrefPath result;
  std::string href = Trim(style.Href);
  std::string path = FileUrlToPath(href);
  if (path == href) path = PercentDecode(href.substr(0, href.find_first_of("?#")));
  result.Named = path;
  if (path.empty()) {
    result.Reason = "the link names no file";
  } else if (!UrlScheme(path).empty()) {
    result.Reason = "it is not a local file";
  } else if (std::string name = fs::path(path).lexically_normal().filename().string(); name.empty() || name == ".") {
    result.Reason = "it names a folder";
  } else {
    // PathInsideFolder gives an empty string for a path that leads out of the folder, such as
    // "../x.css"; an empty Full is what callers test.
    result.Full = PathInsideFolder(reader.PageFolder(), path);
    if (result.Full.empty()) result.Reason = "it lies outside the page's folder";
  }
  return result;
}

std::string CannotCreate(const std::string& path, const std::string& reason) {
  return "File " + path + " can't be created: " + reason;
}

}  // namespace

std::string NewPageStylesheetText() { return ".new {\n\n}"; }

// Only the record's leading and trailing blanks are kept around the new text: record "\n  a{}\n"
// and document "b{}" give "\n  b{}\n". An all-blank record has nothing to keep, so the document
// text comes back alone.
std::string EmbeddedTextOf(const std::string& recordText, const std::string& documentText) {
  const std::string_view kBlanks = " \t\r\n";
  const size_t first = recordText.find_first_not_of(kBlanks);
  if (first == std::string::npos) return documentText;
  const size_t last = recordText.find_last_not_of(kBlanks);
  return recordText.substr(0, first) + documentText + recordText.substr(last + 1);
}

TStyleRec& AddEmbeddedStyle(THTMLFileReader& reader, const std::string& text) {
  TStyleRec& style = reader.AddStyle();
  style.Text = text;
  return style;
}

TStyleRec& AddLinkedStyle(THTMLFileReader& reader, const std::string& file, const std::string& text) {
  TStyleRec& style = reader.AddStyle();
  style.FileName = file;
  style.Text = text;
  // The href is computed from the page's current FileName; RebaseHrefs recomputes it after the
  // page moves.
  style.Href = RelativeHref(reader.FileName, file);
  return style;
}

std::vector<int> TabsEditingPage(const THTMLFileReader& reader, const DocumentList& documents, int except) {
  std::vector<const TStyleRec*> styles;
  for (int k = 0; k < reader.StyleCount(); ++k) styles.push_back(reader.StyleAt(k));
  return TabsEditingStyles(styles, documents, except);
}

std::vector<int> TabsEditingStyles(const std::vector<const TStyleRec*>& styles, const DocumentList& documents,
                                   int except) {
  std::vector<int> tabs;
  for (const TStyleRec* style : styles) {
    // A negative index means no tab edits this record.
    int tab = documents.IndexOfStyle(style);
    if (tab >= 0 && tab != except) tabs.push_back(tab);
  }
  return SortedTabs(std::move(tabs));
}

std::string DetachTabsQuestion(const DocumentList& documents, const std::vector<int>& tabs) {
  std::vector<std::string> captions;
  for (int tab : tabs) captions.push_back(documents.Caption(tab));
  return "The stylesheets of this page are open in: " + Join(captions, ", ") + ". Detach them and continue?";
}

std::vector<const TStyleRec*> StylesWithoutText(const THTMLFileReader& reader) {
  std::vector<const TStyleRec*> styles;
  for (int k = 0; k < reader.StyleCount(); ++k) {
    const TStyleRec* style = reader.StyleAt(k);
    // Only records with a FileName are listed, so an embedded record is never listed, even when
    // its text is empty.
    if (!style->FileName.empty() && style->Text.empty()) styles.push_back(style);
  }
  return styles;
}

std::string MergeDropsQuestion(const std::vector<const TStyleRec*>& styles) {
  std::vector<std::string> names;
  // Named by href, falling back to the file name when the href is empty.
  for (const TStyleRec* style : styles) names.push_back(style->Href.empty() ? style->FileName : style->Href);
  return "Merging drops stylesheets that have no text here (online or missing): " + Join(names, ", ") +
         ". Continue?";
}

TStyleRec& MergeEmbedded(THTMLFileReader& reader) {
  RequireNoneEdited(reader);
  // The merged text is taken before ClearStyles empties the records it comes from.
  std::string text = reader.MergedText();
  reader.ClearStyles();
  return AddEmbeddedStyle(reader, text);
}

TStyleRec& MergeLinked(THTMLFileReader& reader, const std::string& file) {
  RequireNoneEdited(reader);
  std::string text = reader.MergedText();
  WriteFileAtomically(file, text);  // first: a failed write leaves the page as it was
  reader.ClearStyles();
  return AddLinkedStyle(reader, file, text);
}

// Confines the path, then opens or refuses whatever already exists there, then creates the parent
// folders, then writes the new text; each failure returns at once with Error set and Path empty.
MissingStylesheet CreateMissingStylesheet(const THTMLFileReader& reader, const TStyleRec& style) {
  MissingStylesheet result;
  HrefPath where = ConfinedHrefPath(reader, style);
  if (where.Full.empty()) {
    result.Error = CannotCreate(where.Named, where.Reason);
    return result;
  }
  std::error_code ec;
  // Something already there (a file, a folder, even a dangling link) is
  // opened as it is or refused, never written over.
  if (fs::symlink_status(where.Full, ec).type() != fs::file_type::not_found) {
    try {
      // Reading is only a test that the file can be read; the bytes are discarded, and Created
      // stays false.
      ReadFileBytes(where.Full);
      result.Path = where.Full;
    } catch (const FileError& error) {
      result.Error = CannotCreate(where.Full, error.what());
    }
    return result;
  }
  // create_directories overwrites ec, so nothing left there by symlink_status counts here; folders
  // that already exist are no error.
  fs::create_directories(fs::path(where.Full).parent_path(), ec);
  if (ec) {
    result.Error = CannotCreate(where.Full, ec.message());
    return result;
  }
  try {
    WriteFileAtomically(where.Full, NewPageStylesheetText());
  } catch (const FileError& error) {
    result.Error = CannotCreate(where.Full, error.what());
    return result;
  }
  result.Path = where.Full;
  result.Created = true;
  return result;
}

std::string MissingStylesheetAddress(const THTMLFileReader& reader, const TStyleRec& style) {
  std::string href = Trim(style.Href);
  // Without a page address or an href there is nothing to resolve, and the empty result means no
  // download is possible.
  if (reader.BaseUrl.empty() || href.empty()) return {};
  return ResolveUrl(reader.BaseUrl, href);
}

std::string LocalPathOfHref(const THTMLFileReader& reader, const TStyleRec& style) {
  return ConfinedHrefPath(reader, style).Full;
}

// A name that already has any extension, even one other than .html, is kept as it is; "page"
// becomes "page.html".
std::string PageSaveAsName(const std::string& chosen) {
  if (chosen.empty() || !fs::path(chosen).extension().empty()) return chosen;
  return chosen + ".html";
}

void RebaseHrefs(THTMLFileReader& reader, const std::string& newPageFile) {
  for (int k = 0; k < reader.StyleCount(); ++k) {
    TStyleRec& style = *reader.StyleAt(k);
    // Only local linked records are rebased: embedded records, online ones and ones flagged
    // missing keep their href.
    if (style.FileName.empty() || style.Online || style.Missing != 0) continue;
    // Only absolute file names are rebased; a relative FileName keeps its href unchanged.
    if (!fs::path(style.FileName).is_absolute()) continue;
    style.Href = RelativeHref(newPageFile, style.FileName);
  }
}

void ApplyLinkProperties(HtmlHostLink& link) {
  TStyleRec& style = link.Style();
  // MakeEmbedded and MakeLinked both call this after setting the file and text.
  style.Media = link.MediaType;
  style.Kind = link.LinkType;
  style.Title = link.LinkTitle;
}

void MakeEmbedded(HtmlHostLink& link, const std::string& text) {
  TStyleRec& style = link.Style();
  style.FileName.clear();
  style.Href.clear();
  style.Text = text;
  style.Missing = 0;
  style.Online = false;
  ApplyLinkProperties(link);
  // This runs after ApplyLinkProperties, which has just copied the link type; the order is what
  // leaves Persistent in place.
  style.Kind = stylekind::Persistent;  // a style block has no link type
  link.Method = HtmlMethod::Embedded;
}

void MakeLinked(HtmlHostLink& link, const std::string& file, const std::string& text) {
  TStyleRec& style = link.Style();
  style.FileName = file;
  // Relative to the page the link belongs to, taken from link.Reader().
  style.Href = RelativeHref(link.Reader().FileName, file);
  style.Text = text;
  style.Missing = 0;
  style.Online = false;
  ApplyLinkProperties(link);
  link.Method = HtmlMethod::Link;
}

}  // namespace stylewick
