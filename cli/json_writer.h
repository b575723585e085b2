#pragma once
// Writes JSON text into a string as it goes: objects, arrays, keys and plain
// values, with the commas placed for the caller. Strings are written as valid
// UTF-8 whatever the engine's text holds.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick::cli {

class JsonWriter {
public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The key of the next value inside an object.
  void Key(std::string_view name);
  void String(std::string_view text);
  void Number(int64_t value);
  void Bool(bool value);
  void Null();

  // Shorthands for a key and its value.
  void Field(std::string_view name, std::string_view text);
  void Field(std::string_view name, const char* text) { Field(name, std::string_view(text)); }
  void Field(std::string_view name, int64_t value);
  void Field(std::string_view name, int value) { Field(name, static_cast<int64_t>(value)); }
  void Field(std::string_view name, bool value);

  // The text written so far; a finished document ends with a line break.
  std::string Take();
  // The same without the line break: one value of a document that is
  // written piece by piece.
  std::string TakeValue();

private:
  void BeforeValue();

  std::string out_;
  std::vector<bool> first_;  // per open container: no element written yet
  bool afterKey_ = false;
};

// text as the inside of a JSON string: quotes, backslashes and control
// characters escaped; bytes that are not UTF-8 and lone surrogates become U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace stylewick::cli
