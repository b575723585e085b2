#pragma once
// The HTML pages whose stylesheets are open: one reader per page (by cleaned
// absolute path), shared by every document that edits one of its records and
// freed with the last of them, so two documents of one page never write over
// each other's saves.

#include <map>
#include <memory>
#include <string>

#include "services/html/html_file_reader.h"

namespace stylewick {

class PageHosts {
public:
  explicit PageHosts(HtmlMessages& messages) : messages_(messages) {}

  struct Opened {
    std::shared_ptr<THTMLFileReader> Reader;  // null when the page has no head
    bool Fresh = false;                       // read now, not shared with an open document
  };
  // The page's reader while one is alive, else the page read now (a page
  // without a head gives a null reader after its warning). Throws FileError
  // when the page cannot be read.
  Opened Open(const std::string& pagePath);
  // The live reader of the page, or null.
  std::shared_ptr<THTMLFileReader> Find(const std::string& pagePath) const;
  // The reader now writes to newPath (after Save as); later opens of newPath
  // find it, while the old name reads that file afresh.
  void Rename(THTMLFileReader& reader, const std::string& newPath);
  // Readers still alive.
  int Count() const;

private:
  HtmlMessages& messages_;
  mutable std::map<std::string, std::weak_ptr<THTMLFileReader>> pages_;
};

}  // namespace stylewick
