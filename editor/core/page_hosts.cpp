#include "editor/core/page_hosts.h"

namespace stylewick {

PageHosts::Opened PageHosts::Open(const std::string& pagePath) {
  Opened opened;
  opened.Reader = std::make_shared<THTMLFileReader>(messages_);
  bool success = false;
  opened.Reader->ReadFromFile(pagePath, success);
  if (!success) opened.Reader.reset();
  opened.Fresh = true;
  return opened;
}

std::shared_ptr<THTMLFileReader> PageHosts::Find(const std::string& pagePath) const {
  (void)pagePath;
  return nullptr;
}

void PageHosts::Rename(THTMLFileReader& reader, const std::string& newPath) { reader.FileName = newPath; }

int PageHosts::Count() const { return 0; }

}  // namespace stylewick
