#pragma once
// The "Properties" dialog's model: the choices and explanation texts of its
// HTML group, what is enabled, and the statistics page.

#include <cstddef>
#include <string>
#include <vector>

#include "editor/core/html_host_link.h"

namespace stylewick {

class TCssRoot;

// "Not used or Unknown", "Embedded stylesheet", "Link".
const std::vector<std::string>& HtmlMethodChoices();
// "N/A ", "all", "aural", ... "tv".
const std::vector<std::string>& MediaTypeChoices();
// "Persistent", "Preferred", "Alternate".
const std::vector<std::string>& LinkTypeChoices();

// The explanation line under "Method"; ". This is current document status"
// appended when chosen is the document's current method.
std::string MethodExplanation(HtmlMethod chosen, HtmlMethod current, bool methodsEnabled);
bool LinkTitleEnabled(bool htmlFileExists, int linkType, HtmlMethod chosen);
// The media value stored for a choice ("N/A " stores none).
std::string MediaOfChoice(const std::string& choice);
// The index in MediaTypeChoices of a stored media value; 0 ("N/A ") when not listed.
int MediaChoiceIndex(const std::string& media);

struct DocumentStatistics {
  int Selectors = 0, Fonts = 0, Colors = 0, Images = 0, Links = 0;
  size_t Bytes = 0;
};
DocumentStatistics StatisticsOf(const TCssRoot& document);
// "Selectors total: 12", "Font declarations: 3", ... and "File size: %s bytes".
std::vector<std::string> StatisticsLines(const DocumentStatistics& statistics);

}  // namespace stylewick
