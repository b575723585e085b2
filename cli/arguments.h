#pragma once
// The command line of one command: its options (with or without a value) and
// its operands. Every command declares the options it takes; anything else is
// a usage error.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick::cli {

// The command line is wrong: an unknown option, a missing or bad value, a
// wrong number of operands. what() is the one-line reason.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct OptionSpec {
  std::string_view Name;                 // "--spec", "-i"
  std::string_view ValueName;            // "S" for an option with a value; empty for a flag
  std::vector<std::string_view> Choices;  // the values allowed; empty: any
};

class CommandLine {
public:
  bool Has(std::string_view name) const;
  // The option's value, fallback when it was not given.
  std::string Value(std::string_view name, std::string_view fallback = {}) const;
  // The option's value as a whole number in [low, high]; fallback when it was
  // not given. Throws UsageError for anything else.
  int Number(std::string_view name, int low, int high, int fallback) const;
  // The index of the option's value among its choices; fallback when not given.
  int ChoiceIndex(std::string_view name, int fallback) const;
  const std::vector<std::string>& Operands() const { return operands_; }

private:
  friend CommandLine ParseArguments(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs);
  const OptionSpec* SpecOf(std::string_view name) const;

  std::vector<OptionSpec> specs_;
  std::map<std::string, std::string, std::less<>> values_;  // the last value given wins
  std::vector<std::string> operands_;
};

// Reads "--name value", "--name=value" and flags; "-" is an operand (standard
// input) and "--" ends the options. Throws UsageError.
CommandLine ParseArguments(const std::vector<std::string>& args, const std::vector<OptionSpec>& specs);

// Exactly one operand, else a usage error.
const std::string& SingleOperand(const CommandLine& line);

}  // namespace stylewick::cli
