#pragma once
// The online validator's three options as the options dialog offers them:
// each entry's caption and stored value, and which entry a stored value
// shows. A value the dialog cannot show (a hand-edited configuration) is
// sent as the entry it shows, so no stray query parameter reaches the service.

#include <string>
#include <string_view>
#include <vector>

#include "editor/core/config/config_values.h"

namespace stylewick {

struct ValidatorChoice {
  std::string Caption;
  std::string Stored;
};

class ValidatorOptions {
public:
  // "All" ("2"), "Normal report" ("1"), "Most important" ("0"), "No warnings" ("no").
  static const std::vector<ValidatorChoice>& WarningChoices();
  // Stored as shown.
  static const std::vector<std::string>& ProfileChoices();
  static const std::vector<std::string>& MediumChoices();

  // The entry shown for a stored value: "Normal report", "css2" and "all"
  // for any value not in the lists.
  static int WarningIndex(std::string_view stored);
  static int ProfileIndex(std::string_view stored);
  static int MediumIndex(std::string_view stored);

  // The options as the dialog shows them and as they are sent. The service
  // address is kept as it is.
  static ValidatorSettings Shown(const ValidatorSettings& stored);
};

}  // namespace stylewick
