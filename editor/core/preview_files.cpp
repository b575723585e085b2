/*
 * Writes preview pages only to files it creates itself, and keeps a record of each file keyed by
 * document, page kind and folder. Write picks the folder, then either rewrites the file already
 * recorded for that key or creates a new uniquely named one. After each write the file's device,
 * inode, size and times are stored. StillOurs compares them before any rewrite or removal, so a
 * file put in its place by someone else is left alone. Forget and RemoveAll delete recorded files;
 * RemoveAll, also run by the destructor, then tries to remove the private folder.
 */
#include "editor/core/preview_files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "services/file_io.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

// A real folder (not a link to one) that we may write in.
bool IsWritableFolder(const std::string& folder) {
  // lstat rather than stat, so a symbolic link to a folder fails the test; write and search rights
  // are both needed to create a file inside.
  struct stat st {};
  return !folder.empty() && ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string UniquePart() {
  // Seeded once per process and shared by every call.
  static std::mt19937_64 engine{std::random_device{}()};
  static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // sizeof counts the closing null, so minus 2 gives the last character's index: 36 characters,
  // indices 0 to 35.
  std::uniform_int_distribution<size_t> pick(0, sizeof kDigits - 2);
  std::string part;
  for (int i = 0; i < 6; ++i) part += kDigits[pick(engine)];
  return part;
}

// A new empty file stem-XXXXXX.ext in folder, made exclusively: whatever is
// there already, the user's files included, is never opened.
std::string CreateUniqueFile(const std::string& folder, std::string_view stem, mode_t mode) {
  const size_t dot = stem.rfind('.');
  // "full_dynamic_preview.html" splits into "full_dynamic_preview" and ".html", giving names such
  // as "full_dynamic_preview-k3x9q0.html"; a stem without a dot keeps all of it as base and gets
  // no extension.
  const std::string base(stem.substr(0, dot)), extension(dot == std::string_view::npos ? "" : stem.substr(dot));
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = (fs::path(folder) / (base + "-" + UniquePart() + extension)).string();
    // O_EXCL fails with EEXIST when any entry has the name, and O_NOFOLLOW refuses a link, so an
    // existing file is never opened.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    // Only a taken name leads to another try; any other error ends the search at once.
    if (errno != EEXIST) throw FileError(path, "create", ErrnoText(errno));
  }
  // After 100 taken names the failure is reported against the plain stem in that folder.
  throw FileError((fs::path(folder) / std::string(stem)).string(), "create", "no free name found");
}

}  // namespace

const char* PreviewPageStem(PreviewPageKind kind) {
  switch (kind) {
    case PreviewPageKind::Generated: return "full_dynamic_preview.html";
    case PreviewPageKind::PreviewFile: return "full_file_preview.html";
    case PreviewPageKind::Selector: return "selector_preview.html";
    case PreviewPageKind::OriginalHtml: return "original_html_preview.htm";
  }
  // Reached only for a value outside the enum's four named ones.
  return "preview.html";
}

PreviewFiles::PreviewFiles(std::string runtimeFolder) : runtime_(std::move(runtimeFolder)) {}

PreviewFiles::~PreviewFiles() {
  try {
    RemoveAll();
  } catch (...) {
    // Nothing may escape a destructor; what is left is the system's to clean.
  }
}

namespace {
// Folds seconds and nanoseconds into one integer so two stamps compare with ==.
int64_t Nanoseconds(const timespec& t) { return int64_t(t.tv_sec) * 1000000000 + int64_t(t.tv_nsec); }
}  // namespace

bool PreviewFiles::StillOurs(const Made& file) {
  struct stat st {};
  // Every field must match what Remember stored: a regular file with the same device, inode, size,
  // modification and change time.
  return ::lstat(file.Path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_dev) == file.Device &&
         uint64_t(st.st_ino) == file.Inode && int64_t(st.st_size) == file.Size &&
         Nanoseconds(st.st_mtim) == file.ModifiedNs && Nanoseconds(st.st_ctim) == file.ChangedNs;
}

void PreviewFiles::Remember(Made& file) {
  struct stat st {};
  if (::lstat(file.Path.c_str(), &st) != 0) throw FileError(file.Path, "read the state of", ErrnoText(errno));
  file.Device = uint64_t(st.st_dev);
  file.Inode = uint64_t(st.st_ino);
  file.Size = int64_t(st.st_size);
  file.ModifiedNs = Nanoseconds(st.st_mtim);
  file.ChangedNs = Nanoseconds(st.st_ctim);
}

std::string PreviewFiles::ReadyPrivateFolder() {
  struct stat st {};
  // The folder is reused only while it is still a real folder owned by this process's effective
  // user; otherwise a new one is made and replaces private_.
  if (!private_.empty() && ::lstat(private_.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
    return private_;
  std::string runtime = runtime_;
  if (runtime.empty()) {
    std::error_code ec;
    runtime = fs::temp_directory_path(ec).string();
    // When the system's temporary folder cannot be found, "/tmp" is used.
    if (ec) runtime = "/tmp";
  }
  // mkdtemp makes it 0700.
  std::string pattern = (fs::path(runtime) / "stylewick-preview-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw FileError(pattern, "create the folder", ErrnoText(errno));
  private_ = pattern;
  return private_;
}

std::string PreviewFiles::Write(const void* document, PreviewPageKind kind, const std::string& besideFolder,
                                bool external, std::string_view bytes) {
  // Only external pages may go beside the document; internal ones always use the private folder.
  const bool beside = external && IsWritableFolder(besideFolder);
  const std::string folder = beside ? fs::path(besideFolder).lexically_normal().string() : ReadyPrivateFolder();
  // The folder is part of the key, so the same document and kind can hold one file beside the
  // document and one in the private folder.
  const Key key{document, kind, folder};
  auto it = made_.find(key);
  if (it != made_.end()) {
    if (StillOurs(it->second)) {
      WriteFileAtomically(it->second.Path, bytes);
      // Writing changed the size and times, so the stamps are refreshed; without this the next
      // StillOurs would fail and every write would make a new file.
      Remember(it->second);
      return it->second.Path;
    }
    made_.erase(it);  // gone, or someone else's now: left alone
  }
  // Files beside the document get 0666, narrowed by the umask, so an external browser can read
  // them; private ones get 0600.
  Made file{CreateUniqueFile(folder, PreviewPageStem(kind), beside ? 0666 : 0600)};
  try {
    WriteFileAtomically(file.Path, bytes);
    Remember(file);
  } catch (...) {
    ::unlink(file.Path.c_str());
    throw;
  }
  return made_.insert_or_assign(key, std::move(file)).first->second.Path;
}

void PreviewFiles::Forget(const void* document) {
  for (auto it = made_.begin(); it != made_.end();) {
    if (it->first.Document != document) {
      ++it;
      continue;
    }
    // The entry is dropped even when the file is no longer ours; only our own file is unlinked.
    if (StillOurs(it->second)) ::unlink(it->second.Path.c_str());
    it = made_.erase(it);
  }
}

void PreviewFiles::RemoveAll() {
  for (const auto& [key, file] : made_)
    if (StillOurs(file)) ::unlink(file.Path.c_str());
  made_.clear();
  // Only when empty: what others put there is not ours to delete.
  if (!private_.empty()) ::rmdir(private_.c_str());
  private_.clear();
}

}  // namespace stylewick
