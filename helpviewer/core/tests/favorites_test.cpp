/*
 * Tests favourites. It checks how a caption is made from a file name and how an address is pulled
 * from .url and .desktop link files. It also covers how a folder is listed on disk and how the
 * favourites folder follows XDG_DATA_HOME or HOME. The listing test writes real files into a
 * temporary folder.
 */
#include "helpviewer/core/favorites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/tests/scoped_environment.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

TEST(Favorites, Captions) {
  struct Case {
    const char* fileName;
    const char* caption;
  };
  // Only the last extension is dropped, and a name that starts with a dot is kept whole. Captions
  // longer than thirty characters are cut to thirty plus "...", so the 31-digit name ends at
  // "...29...".
  for (const Case& c : std::vector<Case>{
           {"Docs.desktop", "Docs"},
           {"Docs.url", "Docs"},
           {"my.site.url", "my.site"},
           {".hidden", ".hidden"},
           {"012345678901234567890123456789.url", "012345678901234567890123456789"},
           {"0123456789012345678901234567890.url", "012345678901234567890123456789..."},
           // Thirty characters, not thirty bytes.
           {"äääääääääääääääääääääääääääääää.url", "ääääääääääääääääääääääääääääää..."},
       }) {
    SCOPED_TRACE(c.fileName);
    EXPECT_EQ(FavoriteCaption(c.fileName), c.caption);
  }
}

TEST(Favorites, AddressesOfLinkFiles) {
  struct Case {
    const char* extension;
    const char* text;
    const char* address;
  };
  // For .url, the section and key are matched without regard to case, and so is the extension
  // ".URL". A .desktop entry gives an address only with Type=Link. A missing section, any other
  // extension or non-text bytes give "".
  for (const Case& c : std::vector<Case>{
           {".url", "[InternetShortcut]\r\nURL=https://example.org/a\r\n", "https://example.org/a"},
           {".URL", "[internetshortcut]\nurl=file:///tmp/a.htm\n", "file:///tmp/a.htm"},
           {".desktop", "[Desktop Entry]\nType=Link\nName=A\nURL=https://example.org/\n", "https://example.org/"},
           // Applications are no favourites.
           {".desktop", "[Desktop Entry]\nType=Application\nExec=rm\nURL=https://example.org/\n", ""},
           {".desktop", "[Desktop Entry]\nURL=https://example.org/\n", ""},
           {".url", "URL=https://example.org/\n", ""},
           {".txt", "[InternetShortcut]\nURL=https://example.org/\n", ""},
           {".url", "\xff\xfe garbage", ""},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FavoriteAddress(c.extension, c.text), c.address);
  }
}

TEST(Favorites, ListingPutsFoldersFirstAndSkipsNonLinks) {
  TemporaryFolder folder;
  const auto write = [&](const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(folder.Path(name)).parent_path());
    std::ofstream(folder.Path(name), std::ios::binary) << text;
  };
  // The setup holds two links, an application entry, a text file laid out like a link, and a
  // subfolder that holds a link.
  write("b.url", "[InternetShortcut]\nURL=https://b.example/\n");
  write("A.desktop", "[Desktop Entry]\nType=Link\nURL=https://a.example/\n");
  write("app.desktop", "[Desktop Entry]\nType=Application\nExec=x\n");
  write("notes.txt", "[InternetShortcut]\nURL=https://c.example/\n");
  write("Work/c.url", "[InternetShortcut]\nURL=https://c.example/\n");
  // The folder comes first, with an empty address. Links follow by caption, so "A" comes before
  // "b". app.desktop and notes.txt are left out, and Work/c.url is not listed because the listing
  // stays in one folder.
  const std::vector<Favorite> expected = {
      {"Work", folder.Path("Work"), ""},
      {"A", folder.Path("A.desktop"), "https://a.example/"},
      {"b", folder.Path("b.url"), "https://b.example/"},
  };
  EXPECT_EQ(ListFavorites(folder.Path("")), expected);
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(ListFavorites(folder.Path("missing")).empty());
}

TEST(Favorites, FolderFollowsTheDataHome) {
  {
    ScopedEnvironment data("XDG_DATA_HOME", "/tmp/xdg-data");
    // An absolute XDG_DATA_HOME is used as given, with "stylewick/favorites" appended.
    EXPECT_EQ(FavoritesFolder(), "/tmp/xdg-data/stylewick/favorites");
  }
  // A relative XDG_DATA_HOME is ignored, and the folder falls back to HOME/.local/share.
  ScopedEnvironment relative("XDG_DATA_HOME", "relative");
  ScopedEnvironment home("HOME", "/home/someone");
  EXPECT_EQ(FavoritesFolder(), "/home/someone/.local/share/stylewick/favorites");
}

}  // namespace
}  // namespace stylewick
