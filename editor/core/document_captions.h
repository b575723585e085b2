#pragma once
// The names the editor shows for documents: tab captions, the numbering of
// new documents and the window caption.

#include <string>
#include <vector>

namespace stylewick {

// The address without its query and fragment.
std::string WithoutQuery(const std::string& url);

extern const char* const kProductCaption;  // "Tessaly Sheetcraft"

// "noname" followed by the smallest number from 1 up that no caption uses.
std::string NextNonameCaption(const std::vector<std::string>& captions);
// The tab caption of a stylesheet file: its name without the folder.
std::string FileCaption(const std::string& path);
// The tab caption of a downloaded stylesheet: the address's file name.
std::string UrlCaption(const std::string& url);
// The tab caption of a stylesheet embedded in a page.
std::string EmbeddedCaption(const std::string& htmlFile);
// "Tessaly Sheetcraft - " and the file name, else the address, else the tab caption.
std::string WindowCaption(const std::string& fileName, const std::string& url, const std::string& tabCaption);

}  // namespace stylewick
