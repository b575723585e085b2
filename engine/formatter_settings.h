#pragma once
// The source writer's layout options. Every document holds its own copy; the
// editor copies the configured values into each document, and the command
// line starts from the same configured defaults.

#include <cstdint>

namespace stylewick {

struct FormatterSettings {
  uint8_t FormatType = 0;  // 0 expanded (one declaration per line), 1 compact (one rule per line)
  uint16_t Indent = 4;     // spaces before each declaration and each rule inside a subset block
  bool AlignValues = true;
  bool AddEmptyLines = true;  // a root created without configured settings adds them
  uint8_t PropertyCase = 0;   // 0 as written, 1 lower case, 2 upper case
  bool SelectorFormatterEnabled = true;
  uint8_t NamenCase = 0;       // selector element names, as PropertyCase
  uint8_t AttributesCase = 0;  // selector attribute names, as PropertyCase
  uint16_t WrapAt = 60;        // 20 or less: selector lists are not wrapped
  uint8_t ModifyCommonColors = 0;  // a ColorNameConversion for basic colour names
  uint8_t ModifySystemColors = 0;
  uint8_t ModifyNamedColors = 0;
};

// Section "Formatter" of "config.cfg" as stored: a configured document adds no empty lines.
inline FormatterSettings ConfiguredFormatterDefaults() {
  FormatterSettings f;
  f.AddEmptyLines = false;
  return f;
}

}  // namespace stylewick
