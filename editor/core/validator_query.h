#pragma once
// The request that asks the validation service about one stylesheet: the
// service's address, its validator path and a query of the text and the
// three options.

#include <string>
#include <string_view>

#include "editor/core/config/config_values.h"

namespace stylewick {

class ValidatorQuery {
public:
  // The service address as stored; options as the dialog shows them
  // (ValidatorOptions::Shown), so an unknown stored value is never sent.
  explicit ValidatorQuery(const ValidatorSettings& options);

  // A text of nothing but blanks, tabs and line breaks (any byte up to
  // space) is not worth a request.
  static bool IsWorthSending(std::string_view text);
  // Byte by byte: ASCII letters and digits stay, every other byte becomes
  // "%" and two upper-case hexadecimal digits.
  static std::string EncodeText(std::string_view text);

  // The service address without trailing "/" and "/css-validator/validator":
  // how messages name the service.
  std::string ValidatorUrl() const;
  // ValidatorUrl, "?text=" and the encoded text, then "&warning=",
  // "&profile=" and "&usermedium=".
  std::string UrlFor(std::string_view text) const;

private:
  ValidatorSettings options_;
};

}  // namespace stylewick
