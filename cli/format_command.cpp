/*
 * Implements the format command. SettingsOf starts from the configured formatter defaults and
 * overwrites the fields the options name. RunFormat then gives RunRewrite a function that installs
 * these settings on each document and returns its formatted source. The choice lists turn option
 * words into the formatter's numeric values by position, so their order must follow the
 * formatter's values. The help text and the command object are built once.
 */
#include "cli/format_command.h"

#include "cli/rewrite_run.h"
#include "engine/document.h"
#include "engine/formatter_settings.h"
#include "engine/writer.h"

namespace stylewick::cli {

namespace {

// The choices of the case options and the colour options, in the order of
// the formatter's values.
const std::vector<std::string_view> kCases{"as-is", "lower", "upper"};
// Position is the stored value: unchanged 0, hex 1, rgb 2, percent 3.
const std::vector<std::string_view> kColourNotations{"unchanged", "hex", "rgb", "percent"};

uint8_t Choice(const CommandLine& line, std::string_view name) {
  // Returns the chosen word's position in the option's list, narrowed to the formatter's
  // byte-sized fields; 0 is the fallback passed to ChoiceIndex.
  return static_cast<uint8_t>(line.ChoiceIndex(name, 0));
}

// The editor's configured defaults with the options' changes.
FormatterSettings SettingsOf(const CommandLine& line) {
  FormatterSettings f = ConfiguredFormatterDefaults();
  // Per the help text, FormatType 1 is the compact layout of one rule per line.
  if (line.Has("--compact")) f.FormatType = 1;
  // Accepts 0 to 64; the configured indent is passed as the value to use when the option is
  // absent.
  f.Indent = static_cast<uint16_t>(line.Number("--indent", 0, 64, f.Indent));
  if (line.Has("--no-align")) f.AlignValues = false;
  if (line.Has("--empty-lines")) f.AddEmptyLines = true;
  f.PropertyCase = Choice(line, "--property-case");
  f.NamenCase = Choice(line, "--element-case");
  f.AttributesCase = Choice(line, "--attribute-case");
  // Accepts 0 to 10000. Per the help, a value of 20 or less means selector lists are never
  // wrapped.
  f.WrapAt = static_cast<uint16_t>(line.Number("--wrap-at", 0, 10000, f.WrapAt));
  if (line.Has("--no-selector-format")) f.SelectorFormatterEnabled = false;
  f.ModifyCommonColors = Choice(line, "--basic-colors");
  f.ModifySystemColors = Choice(line, "--system-colors");
  f.ModifyNamedColors = Choice(line, "--named-colors");
  return f;
}

int RunFormat(const CommandLine& line) {
  FormatterSettings settings = SettingsOf(line);
  // settings is captured by reference. It outlives RunRewrite, so every document gets the same
  // settings object copied into its Formatter.
  return RunRewrite(line, [&settings](TCssRoot& document) {
    document.Formatter = settings;
    // The formatted text is passed through WithLineBreaksOf together with the document's source
    // before it is returned.
    return WithLineBreaksOf(document.Source, FormatSource(document));
  });
}

}  // namespace

const Command& FormatCommand() {
  static const std::string help = std::string(
      "  --compact             one rule per line (default: one declaration per line)\n"
      "  --indent N            spaces before declarations and nested rules, 0 to 64; default 4\n"
      "  --no-align            values do not start in one column\n"
      "  --empty-lines         an empty line after each rule and at-rule\n"
      "  --property-case C     property names as-is, lower or upper; default as-is\n"
      "  --element-case C      element names in selectors, likewise\n"
      "  --attribute-case C    attribute names in selectors, likewise\n"
      "  --wrap-at N           wrap selector lists longer than N columns (20 or less: never); default 60\n"
      "  --no-selector-format  copy selectors as written\n"
      "  --basic-colors W      basic colour names (red, green...): unchanged, hex, rgb or percent\n"
      "  --system-colors W     system colour names (window, menu...), likewise\n"
      "  --named-colors W      other colour names (azure, beige...), likewise\n") +
      std::string(kRewriteOptionsHelp);
  // Each option entry holds its name, its argument name and, for choice options, the words whose
  // positions become formatter values.
  static const Command command{
      "format",
      "[--compact] [--indent N] [--no-align] [--empty-lines] [--property-case as-is|lower|upper] "
      "[--element-case ...] [--attribute-case ...] [--wrap-at N] [--no-selector-format] "
      "[--basic-colors|--system-colors|--named-colors unchanged|hex|rgb|percent] [--spec S] [-i] FILE",
      "write a stylesheet again in a chosen layout",
      help,
      WithRewriteOptions({{"--compact", "", {}},
                          {"--indent", "N", {}},
                          {"--no-align", "", {}},
                          {"--empty-lines", "", {}},
                          {"--property-case", "C", kCases},
                          {"--element-case", "C", kCases},
                          {"--attribute-case", "C", kCases},
                          {"--wrap-at", "N", {}},
                          {"--no-selector-format", "", {}},
                          {"--basic-colors", "W", kColourNotations},
                          {"--system-colors", "W", kColourNotations},
                          {"--named-colors", "W", kColourNotations}}),
      RunFormat};
  return command;
}

}  // namespace stylewick::cli
