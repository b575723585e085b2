/*
 * Turns raw arguments into a CommandLine in one pass: each argument becomes an operand, a flag or
 * an option value, checked against the command's OptionSpec list. The query methods then read the
 * stored values_ map and return a fallback when an option is absent. Every bad input throws
 * UsageError with a one-line reason.
 */
#include "cli/arguments.h"

#include <charconv>

namespace stylewick::cli {

namespace {

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string ChoiceList(const OptionSpec& spec) {
  std::string list;
  // Joins the choices as "text, json".
  for (std::string_view c : spec.Choices) list += (list.empty() ? "" : ", ") + std::string(c);
  return list;
}

void CheckChoice(const OptionSpec& spec, std::string_view value) {
  // An option with no Choices accepts any value.
  if (spec.Choices.empty()) return;
  for (std::string_view c : spec.Choices)
    if (c == value) return;
  throw UsageError("option " + std::string(spec.Name) + " takes one of " + ChoiceList(spec) + ", not " +
                   Quoted(value));
}

}  // namespace

const OptionSpec* CommandLine::SpecOf(std::string_view name) const {
  for (const OptionSpec& s : specs_)
    if (s.Name == name) return &s;
  return nullptr;
}

bool CommandLine::Has(std::string_view name) const { return values_.find(name) != values_.end(); }

std::string CommandLine::Value(std::string_view name, std::string_view fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? std::string(fallback) : it->second;
}

int CommandLine::Number(std::string_view name, int low, int high, int fallback) const {
  auto it = values_.find(name);
  if (it == values_.end()) return fallback;
  const std::string& text = it->second;
  int value = 0;
  // The whole text must parse: "12x" stops early and fails, and so do a leading "+" or space. A
  // number too large for int sets ec. With low 1 and high 1024, "0" is also rejected.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw UsageError("option " + std::string(name) + " takes a whole number from " + std::to_string(low) +
                     " to " + std::to_string(high) + ", not " + Quoted(text));
  return value;
}

int CommandLine::ChoiceIndex(std::string_view name, int fallback) const {
  auto it = values_.find(name);
  const OptionSpec* spec = SpecOf(name);
  // Gives the fallback when the option is absent, undeclared, or has a value outside its Choices,
  // which includes any value of an option without Choices.
  if (it == values_.end() || !spec) return fallback;
  for (size_t i = 0; i < spec->Choices.size(); ++i)
    if (spec->Choices[i] == it->second) return static_cast<int>(i);
  return fallback;
}

CommandLine ParseArguments(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs) {
  CommandLine line;
  line.specs_ = specs;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Operands are everything after "--", a lone "-", an empty argument, and anything not starting
    // with "-".
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
      line.operands_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // "--spec=CSS" gives the name "--spec"; without "=", npos makes the name the whole argument.
    size_t equals = arg.find('=');
    std::string name = arg.substr(0, equals);
    const OptionSpec* spec = line.SpecOf(name);
    if (!spec) throw UsageError("unknown option " + Quoted(name));
    if (spec->ValueName.empty()) {
      if (equals != std::string::npos) throw UsageError("option " + name + " takes no value");
      // A flag is stored with an empty value, so that Has finds it.
      line.values_[name] = "";
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken as the value even when it starts with "-", so "--spec --format"
      // sets --spec to "--format".
      value = args[++i];
    } else {
      throw UsageError("option " + name + " needs a value " + std::string(spec->ValueName));
    }
    CheckChoice(*spec, value);
    // A repeated option overwrites its earlier value.
    line.values_[name] = value;
  }
  return line;
}

const std::string& SingleOperand(const CommandLine& line) {
  if (line.Operands().empty()) throw UsageError("no file given");
  if (line.Operands().size() > 1) throw UsageError("one file only, not " + std::to_string(line.Operands().size()));
  return line.Operands().front();
}

}  // namespace stylewick::cli
