/*
 * Keeps one shared THTMLFileReader per page, keyed by ComparablePath and held weakly, so a page
 * opened twice gives the same reader for as long as someone still holds it. Find, Rename and Count
 * prune expired entries before they use the map.
 */
#include "editor/core/page_hosts.h"

#include "editor/core/document_list.h"

namespace stylewick {

namespace {

template <typename Map>
void PruneExpired(Map& pages) {
  std::erase_if(pages, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace

PageHosts::Opened PageHosts::Open(const std::string& pagePath) {
  const std::string key = ComparablePath(pagePath);
  // A live reader is reused with Fresh false, and the page is not read again.
  if (std::shared_ptr<THTMLFileReader> live = Find(key)) return {live, false};

  Opened opened;
  opened.Fresh = true;
  auto reader = std::make_shared<THTMLFileReader>(messages_);
  bool success = false;
  // Read by the absolute name, so the page stays the same file whatever the
  // working folder is later.
  reader->ReadFromFile(key, success);
  // A failed read returns Fresh set without a Reader and records nothing in the map.
  if (!success) return opened;
  pages_[key] = reader;
  opened.Reader = std::move(reader);
  return opened;
}

std::shared_ptr<THTMLFileReader> PageHosts::Find(const std::string& pagePath) const {
  // Find is const yet prunes, so pages_ is mutable.
  PruneExpired(pages_);
  auto found = pages_.find(ComparablePath(pagePath));
  return found == pages_.end() ? nullptr : found->second.lock();
}

void PageHosts::Rename(THTMLFileReader& reader, const std::string& newPath) {
  PruneExpired(pages_);
  reader.FileName = newPath;
  // The entry is found by identity, since the reader's old key is not known here; a reader absent
  // from the map only has its FileName changed.
  for (auto it = pages_.begin(); it != pages_.end(); ++it) {
    std::shared_ptr<THTMLFileReader> live = it->second.lock();
    if (live.get() != &reader) continue;
    // erase invalidates it, so the loop returns right after re-inserting under the new key.
    pages_.erase(it);
    pages_[ComparablePath(newPath)] = live;
    return;
  }
}

int PageHosts::Count() const {
  PruneExpired(pages_);
  return static_cast<int>(pages_.size());
}

}  // namespace stylewick
