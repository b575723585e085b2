#pragma once
// What check writes for one analysed file, as text lines or as one JSON
// object, and its summary line over all files.

#include <cstddef>
#include <string>

#include "engine/messages.h"

namespace stylewick {
class TCssRoot;
}

namespace stylewick::cli {

// Appends "NAME:LINE:COLUMN: LEVEL: SHORT TEXT: DETAIL" and a line break for
// every shown message of the document's last analysis, in position order.
void AppendMessageLines(std::string& out, const std::string& name, const TCssRoot& document);

// The file's JSON object: file, spec, length, messages and counts.
std::string FileJson(const std::string& name, const std::string& spec, const TCssRoot& document);

// "N files checked: N errors, N warnings, N hints, N notes, L bytes, T ms":
// the editor's status line over all files, with their length in bytes.
std::string CheckSummary(int files, const TCssErrorBuffer::Counts& counts, size_t bytes, double milliseconds);

}  // namespace stylewick::cli
