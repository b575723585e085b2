#pragma once
// Sample markup for the selector preview: a small fragment that shows one
// element, optionally carrying a class or an ID.

#include <string>
#include <string_view>

namespace stylewick {

// The product's home page, the link target of the sample for "a".
extern const char* const kProductHomePage;
// The sample picture's file name in the data folder.
extern const char* const kSamplePictureName;

// The fragment for element (compared without regard to case) with
// class="name" when isClass, else id="name" when isId; lines are separated by
// "\n". The name is escaped; an element name that is not a plain tag name is
// shown as "div". dataFolder holds the sample picture for "img".
std::string SampleElementHtml(std::string_view element, std::string_view name, bool isClass, bool isId,
                              const std::string& dataFolder);

}  // namespace stylewick
