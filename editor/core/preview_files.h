#pragma once
// Where preview pages are written. Internal views read theirs from a private
// folder (0700) that goes at the end; external browsers get theirs beside the
// document when that folder is writable, since a sandboxed browser may not
// see a private folder. Every name is the page's stem plus a unique part,
// created exclusively, so no file of the user's is ever touched; each
// document reuses its own files, and they go when it closes.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace stylewick {

enum class PreviewPageKind {
  Generated,     // "full_dynamic_preview.html"
  PreviewFile,   // "full_file_preview.html"
  Selector,      // "selector_preview.html"
  OriginalHtml,  // "original_html_preview.htm"
};
const char* PreviewPageStem(PreviewPageKind kind);

class PreviewFiles {
public:
  // The private folder is made below runtimeFolder ($XDG_RUNTIME_DIR, else
  // the temporary folder) when first needed.
  explicit PreviewFiles(std::string runtimeFolder);
  PreviewFiles(const PreviewFiles&) = delete;
  PreviewFiles& operator=(const PreviewFiles&) = delete;
  // Removes every file made and the private folder.
  ~PreviewFiles();

  // Writes bytes as the document's page of that kind and returns its path.
  // external: beside besideFolder when it is an existing writable folder,
  // else in the private folder. The document's file of that kind and place
  // is rewritten (atomically) when it is still the one this object made.
  // Throws FileError.
  std::string Write(const void* document, PreviewPageKind kind, const std::string& besideFolder, bool external,
                    std::string_view bytes);
  // Removes the document's files.
  void Forget(const void* document);
  // Removes every file made (the private folder too).
  void RemoveAll();
  // Empty until the first internal page.
  const std::string& PrivateFolder() const { return private_; }
  int FileCount() const { return static_cast<int>(made_.size()); }

private:
  struct Key {
    const void* Document;
    PreviewPageKind Kind;
    std::string Folder;
    auto operator<=>(const Key&) const = default;
  };
  // A file as this object last wrote it: another file put in its place is
  // not ours to rewrite or remove. The inode alone does not tell: a file
  // system may hand a deleted file's inode number to the next new file, so
  // its size and change times must match too.
  struct Made {
    std::string Path;
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = -1;
    int64_t ModifiedNs = 0;
    int64_t ChangedNs = 0;
  };
  static bool StillOurs(const Made& file);
  static void Remember(Made& file);
  std::string ReadyPrivateFolder();

  std::string runtime_;
  std::string private_;
  std::map<Key, Made> made_;
};

}  // namespace stylewick
