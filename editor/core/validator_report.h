#pragma once
// What the validation service's answer page says about a stylesheet: its
// findings, each with a level from the heading above it ("Errors",
// "Warnings", "Hints", "Notes") and a place at the start of the line it names.

#include <string>
#include <string_view>
#include <vector>

#include "engine/messages.h"

namespace stylewick {

struct ValidatorFinding {
  int Line = 1;      // counted from 1, always a line of the text
  int Position = 0;  // byte offset of the line's first column
  MessageLevel Level = level::Warning;
  std::string Text;  // the finding without its list mark
};

class ValidatorReport {
public:
  // page is the service's HTML answer; text is the stylesheet it was asked
  // about, for the places of the findings.
  ValidatorReport(std::string_view page, std::string_view text);

  // The page's readable text is walked line by line. A line beginning
  // "* Line" is a finding; when at least four lines follow it, up to three
  // of them that are not blank are its continuation, until the next finding
  // or heading. A finding without ":" names no line and is left out; the
  // line is the first word after the ":", and one that is 0, not a number or
  // past the end is the first or last line.
  const std::vector<ValidatorFinding>& Findings() const { return findings_; }

  // The findings as messages of type "W3C Validator message" from source
  // "W3C Validator", in place of any earlier ones from it; the analysis's
  // own messages stay.
  void PutInto(TCssErrorBuffer& messages) const;

private:
  std::vector<ValidatorFinding> findings_;
};

}  // namespace stylewick
