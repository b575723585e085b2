#pragma once
// The page edits behind "Open from HTML file", "Embed or link into HTML",
// Save as of a page and "Properties", as plain operations on a page's reader:
// new records, merging, the file a missing link names, hrefs after the page
// moved, and switching a record between embedded and linked.

#include <string>
#include <vector>

#include "editor/core/html_host_link.h"
#include "services/html/html_file_reader.h"

namespace stylewick {

class DocumentList;

// ".new {", an empty line and "}": the text of a stylesheet made for a page.
std::string NewPageStylesheetText();

// The text an embedded record takes from its document. The document shows
// the block trimmed; the blanks and line breaks that stood around it in the
// page go back around the new text, so only what was edited changes.
std::string EmbeddedTextOf(const std::string& recordText, const std::string& documentText);

// A record for an embedded stylesheet holding text, appended to the page.
TStyleRec& AddEmbeddedStyle(THTMLFileReader& reader, const std::string& text);
// A record linking the stylesheet file (href relative to the page), appended.
TStyleRec& AddLinkedStyle(THTMLFileReader& reader, const std::string& file, const std::string& text);

// The tabs whose documents edit records of the page, except the tab except;
// merging or clearing those records must detach them first.
std::vector<int> TabsEditingPage(const THTMLFileReader& reader, const DocumentList& documents, int except = -1);
// The same for the given records only.
std::vector<int> TabsEditingStyles(const std::vector<const TStyleRec*>& styles, const DocumentList& documents,
                                   int except = -1);
// The question naming those tabs ("... Detach them and continue?").
std::string DetachTabsQuestion(const DocumentList& documents, const std::vector<int>& tabs);

// Records merging would drop for lack of text (online or missing links).
std::vector<const TStyleRec*> StylesWithoutText(const THTMLFileReader& reader);
// The question naming them (by href); No cancels the merge.
std::string MergeDropsQuestion(const std::vector<const TStyleRec*>& styles);
// "Merge styles", embed: every record goes; one embedded record holds the
// merged text. Returns it. The tabs editing the page must be detached first
// (TabsEditingPage); while one is not, std::logic_error is thrown and the
// page is unchanged.
TStyleRec& MergeEmbedded(THTMLFileReader& reader);
// "Merge styles", link: the merged text is written to file (atomically;
// throws FileError, and then the page is unchanged); every record goes; one
// linked record names the file. Returns it. Detached tabs as for MergeEmbedded.
TStyleRec& MergeLinked(THTMLFileReader& reader, const std::string& file);

// The local file a missing link's href names, inside the page's folder.
struct MissingStylesheet {
  std::string Path;   // the file to open; empty when it cannot be
  std::string Error;  // why not: "File %s can't be created" and the reason
  bool Created = false;
};
// Creates the file a missing record's href names, relative to the page's
// folder, with NewPageStylesheetText (its folders too). A href that leads
// outside the page's folder is refused; an existing file is never replaced
// (an empty one is opened as it is, an unreadable one is refused).
MissingStylesheet CreateMissingStylesheet(const THTMLFileReader& reader, const TStyleRec& style);
// Where a missing record's stylesheet is downloaded from: the page's address
// resolved with the href; empty when the page has no address.
std::string MissingStylesheetAddress(const THTMLFileReader& reader, const TStyleRec& style);
// The local file the record's href names inside the page's folder (what a
// download of a missing stylesheet is saved as); empty when outside.
std::string LocalPathOfHref(const THTMLFileReader& reader, const TStyleRec& style);

// Save as of a page: ".html" appended to a name without extension.
std::string PageSaveAsName(const std::string& chosen);
// Every linked local record's href is made relative to newPageFile's folder.
void RebaseHrefs(THTMLFileReader& reader, const std::string& newPageFile);

// "Properties": the record follows the document's media, link type and title.
void ApplyLinkProperties(HtmlHostLink& link);
// The record becomes embedded: no file, no href, the text, the link's media
// and title (a style block has no link type); method Embedded.
void MakeEmbedded(HtmlHostLink& link, const std::string& text);
// The record links file (relative href), holding text; method Link.
void MakeLinked(HtmlHostLink& link, const std::string& file, const std::string& text);

}  // namespace stylewick
