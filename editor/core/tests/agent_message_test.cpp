/*
 * Tests the agent message layer in both directions. For outgoing download and upload commands it
 * checks the exact bytes and message codes, and the limits beyond which an upload command is
 * refused instead of cut. For incoming payloads it checks how each code turns the bytes into
 * files, an address or a text, and the byte cap on incoming text. Most cases are tables run as
 * parameterised suites, each named after its case.
 */
#include "editor/core/agent_message.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

// One outgoing command together with the code and the exact text it must produce.
struct CommandCase {
  const char* name;
  AgentCommand command;
  uint32_t code;
  std::string text;
};

// An upload without a URL puts the path on a second line after a fixed header, while one with a
// URL puts path and URL in two quoted fields. The last case shows that quotes inside either field
// are doubled, and that a comma and non-ASCII bytes pass through unchanged.
const CommandCase kCommands[] = {
    {"Download", AgentDownloadCommand(), 0x8442, "-d,\"\",\"\",\"0\",\"\",\"1\"\n"},
    {"UploadWithoutUrl", AgentUploadCommand("/home/u/my site/a.css", ""), 0x8443,
     "-u,\"\",\"\",\"0\",\"U\",\"1\"\n/home/u/my site/a.css"},
    {"UploadToUrl", AgentUploadCommand("/home/u/site/css/a.css", "https://host/css/a.css"), 0x8444,
     "-u,\"/home/u/site/css/a.css\",\"https://host/css/a.css\""},
    {"QuotesAreDoubled", AgentUploadCommand("/home/u/say \"hi\", caf\xC3\xA9.css", "https://host/a.css?q=\"x\""),
     0x8444, "-u,\"/home/u/say \"\"hi\"\", caf\xC3\xA9.css\",\"https://host/a.css?q=\"\"x\"\"\""},
};

class AgentMessageCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(AgentMessageCommands, AreTheExactBytes) {
  const AgentCommand& command = GetParam().command;
  EXPECT_TRUE(command.Ok()) << command.Error;
  EXPECT_EQ(command.Code, GetParam().code);
  EXPECT_EQ(command.Text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(AgentMessage, AgentMessageCommands, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AgentMessageCommandLimits, RefusedRatherThanCut) {
  // "-u," + two quoted fields is 8 bytes around the path and the URL.
  const std::string url = "https://h/a.css";
  // The path is sized so the whole command is exactly kMaxAgentCommandBytes long. The path is one
  // "/" plus (max - 8 - url - 1) 'p's, which is max - 8 - url bytes; adding the 8 framing bytes
  // and the URL gives max.
  const std::string fits = "/" + std::string(kMaxAgentCommandBytes - 8 - url.size() - 1, 'p');
  EXPECT_EQ(AgentUploadCommand(fits, url).Text.size(), kMaxAgentCommandBytes);
  // Each pair is either longer than the limit or holds a CR or LF in the path or the URL. A
  // refused command has no text but keeps its code, which is chosen by whether the URL is empty.
  const std::vector<std::pair<std::string, std::string>> refused{
      {fits + "p", url},
      {"/home/u/a\nb.css", url},
      {"/home/u/a\nb.css", ""},
      {"/home/u/a\rb.css", ""},
      {"/home/u/a.css", "https://h/a\n.css"},
      {std::string(kMaxAgentCommandBytes, 'p'), ""},
  };
  for (const auto& [path, address] : refused) {
    AgentCommand command = AgentUploadCommand(path, address);
    EXPECT_FALSE(command.Ok()) << path.substr(0, 20);
    EXPECT_TRUE(command.Text.empty());
    EXPECT_EQ(command.Code, address.empty() ? agentcode::UploadFile : agentcode::UploadToUrl);
  }
  EXPECT_EQ(AgentUploadCommand(fits + "p", url).Error,
            "The command for the remote agent would be longer than 4096 bytes and was not sent");
}

// One incoming payload, the code it arrives under and the fields it must be read into.
struct IncomingCase {
  const char* name;
  uint32_t code;
  std::string bytes;
  AgentMessageKind kind;
  std::vector<std::string> files;
  std::string address;
  std::string text;
};

using K = AgentMessageKind;
// The single byte that separates the file list from the address fields in downloaded-files
// payloads.
const std::string kSep(1, '\xFE');

// The first payload is built with an explicit length of 42 so that its trailing NUL byte stays in.
// Leading blanks, a comma inside quotes, and commas or blanks between names still give exactly
// three files. For downloaded files the address is the first field after the list that is not
// empty once trimmed, so a blank field counts as empty.
const IncomingCase kIncoming[] = {
    {"OpenFilesCommaText", 0x844D, std::string("  \"/srv/a, b.css\",/srv/c.css /srv/d.css\r\n\0", 42), K::OpenFiles,
     {"/srv/a, b.css", "/srv/c.css", "/srv/d.css"}, "", ""},
    {"OpenFilesDoubledQuote", 0x844D, "\"/srv/say \"\"hi\"\".css\",,", K::OpenFiles, {"/srv/say \"hi\".css"}, "", ""},
    {"DownloadedWithoutAddress", 0x844E, "/srv/page.HTM", K::DownloadedFiles, {"/srv/page.HTM"}, "", ""},
    {"DownloadedWithAddress", 0x844E, "/srv/p.htm,/srv/q.htm" + kSep + "http://h/p.htm", K::DownloadedFiles,
     {"/srv/p.htm", "/srv/q.htm"}, "http://h/p.htm", ""},
    {"EmptyFirstFieldUsesTheSecond", 0x844E, "/srv/p.htm" + kSep + kSep + "http://h/p.htm", K::DownloadedFiles,
     {"/srv/p.htm"}, "http://h/p.htm", ""},
    {"FirstNonEmptyFieldWins", 0x844E, "/srv/p.htm" + kSep + "http://a/" + kSep + "http://b/", K::DownloadedFiles,
     {"/srv/p.htm"}, "http://a/", ""},
    {"BothFieldsEmpty", 0x844E, "/srv/A.CSS" + kSep + " " + kSep, K::DownloadedFiles, {"/srv/A.CSS"}, "", ""},
    {"NoFiles", 0x844E, kSep + "http://h/", K::DownloadedFiles, {}, "http://h/", ""},
    {"Uploaded", 0x844F, "\t site.css \n", K::Uploaded, {}, "", "File site.css successfully uploaded"},
    {"NewDocument", 0x84B1, "\n p { color: red }\x7F", K::NewDocument, {}, "", "p { color: red }"},
    {"InsertAtEnd", 0x84B2, "a { }", K::InsertAtEnd, {}, "", "a { }"},
    {"OwnCommandCodeIgnored", 0x8442, "x.css", K::Ignored, {}, "", ""},
    {"UnknownCodeIgnored", 0x8450, "x.css", K::Ignored, {}, "", ""},
};

class AgentMessageIncoming : public ::testing::TestWithParam<IncomingCase> {};

TEST_P(AgentMessageIncoming, IsReadAsTheCodeSays) {
  const IncomingCase& c = GetParam();
  // The reading is chosen by the code alone. 0x8442, the code of the outgoing download command,
  // reads as Ignored, and so does an unlisted code.
  AgentMessage message = ReadAgentMessage(c.code, c.bytes);
  EXPECT_EQ(message.Kind, c.kind);
  EXPECT_EQ(message.Files, c.files);
  EXPECT_EQ(message.Address, c.address);
  EXPECT_EQ(message.Text, c.text);
}

INSTANTIATE_TEST_SUITE_P(AgentMessage, AgentMessageIncoming, ::testing::ValuesIn(kIncoming),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AgentMessageText, KeepsTheFirst8192BytesWithoutSplittingACharacter) {
  // a is one byte short of kMaxAgentMessageBytes, so each case tests what happens to the byte at
  // the limit. A multi-byte character straddling the limit is dropped whole, while a single byte
  // is kept. In the third case, 8189 'a's and two blanks fill 8191 bytes and the three-byte
  // character would end past the limit, so it is dropped and the blanks are trimmed.
  const std::string a(kMaxAgentMessageBytes - 1, 'a');
  const std::vector<std::pair<std::string, std::string>> cases{
      {a + "\xC3\xA9tail", a},                              // "é" would straddle the cut
      {a + "b" + "tail", a + "b"},                          // exactly 8192 kept
      {a.substr(2) + "  \xE2\x82\xAC", a.substr(2)},        // cut, then the blanks trimmed
      {a + "\xFE" + "x", a + "\xFE"},                       // a stray byte counts as one
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(AgentMessageText(bytes), expected) << bytes.size();
}

}  // namespace
}  // namespace stylewick
