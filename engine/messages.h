#pragma once
// The message vocabulary: what kind of finding (MessageType), how grave
// (MessageLevel), who found it (MessageSource), the process-wide level of every
// type, and the per-document list of stored messages.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stylewick {

using MessageLevel = uint8_t;
using MessageSource = uint8_t;
using MessageType = uint8_t;

namespace level {
constexpr MessageLevel OK = 0, Fatal = 1, Error = 2, Warning = 3, Hint = 4, Note = 5;
}
constexpr int kLevelCount = 6;

namespace source {
constexpr MessageSource System = 0, Parser = 1, Lexer = 2, SelectorParser = 3, Validator = 4;
}
constexpr int kSourceCount = 5;

// Type numbers, named where the engine reports them.
namespace msg {
constexpr MessageType None = 0, InternalError = 1, UnknownAtKeyword = 2, UnclosedBlock = 3,
                      DoubleClosedBlock = 4, UnclosedSquareBracket = 5, UnclosedBracket = 6,
                      DeniedAtKeyword = 7, UnexpectedEndOfString = 8, UnexpectedEndOfSheet = 9,
                      UnexpectedEndOfComment = 10, ColonMissing = 11, ValueMissing = 12,
                      InvalidTokenInProperty = 13, IllegalImportPosition = 14, NoBackgroundColor = 15,
                      NoColor = 16, MultipleDefinition = 17, ShorthandRedefined = 18,
                      InvalidShorthandFormat = 19, WrongCharsetPosition = 20, CharsetMoreThanOnce = 21,
                      InvalidSelectorChars = 22, InvalidAttributeChars = 23, UnknownPseudo = 24,
                      SelectorStartsWithNumber = 25, ClassWithoutName = 26, IdWithoutName = 27,
                      UnknownProperty = 28, InvalidValue = 29, ValidatorMessage = 30,
                      UnclosedHtmlComment = 31, SingleClosedHtmlComment = 32, UnclosedCData = 33,
                      SingleClosedCData = 34, Reserved = 35, Advice = 36, NotBaseline = 37;
}
constexpr int kMessageTypeCount = 38;

// Where users report an internal parser error; part of the long text of type 1.
extern const char* const kSupportAddress;

// Display text of a level; "" for a number out of range.
const std::string& LevelName(int level);
const std::string& SourceName(int source);
// Short and long texts of a type; "" for a number out of range.
const std::string& ShortText(int type);
const std::string& LongText(int type);

// The level of every message type, shared by all documents. A type is looked
// up by its low seven bits; numbers that still fall outside the table read as
// "Error" and cannot be written.
class LevelTable {
public:
  LevelTable() { Reset(); }
  void Reset();
  MessageLevel Get(int type) const;
  void Set(int type, MessageLevel lvl);
  static MessageLevel DefaultLevel(int type);

private:
  std::array<MessageLevel, kMessageTypeCount> levels_{};
};

LevelTable& SharedLevelTable();
// The shared table's entry for a type.
MessageLevel LevelOf(int type);

// One stored message.
struct TCssErrorHolder {
  int32_t Position = 0;
  int32_t Type = 0;
  std::string Text;
  MessageLevel Level = 0;
  MessageSource Source = 0;
};

// The messages of one document's last analysis, in the order they were reported.
class TCssErrorBuffer {
public:
  TCssErrorHolder& Add();
  void Clear() { items_.clear(); }
  // Drops the messages of one source, keeping the others in order.
  void RemoveSource(MessageSource source);
  int Count() const { return static_cast<int>(items_.size()); }
  TCssErrorHolder& Items(int index) { return *items_.at(index); }
  const TCssErrorHolder& Items(int index) const { return *items_.at(index); }

  // Counts by level: levels 1 and 2 are errors, 3 warnings, 4 hints, 5 notes.
  struct Counts {
    int errors = 0, warnings = 0, hints = 0, notes = 0;
  };
  Counts CountByLevel() const;

private:
  std::vector<std::unique_ptr<TCssErrorHolder>> items_;
};

}  // namespace stylewick
