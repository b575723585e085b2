// The local channel's frame reader on any byte stream, fed whole and fed in
// pieces whose sizes come from the input. Both ways:
//  - give the same frames, the same broken state and the same pending bytes;
//  - no frame holds more than the limit;
//  - the frames, encoded again, are the stream's leading bytes;
//  - the stream is broken exactly when the header after those bytes
//    announces more than the limit, else the rest is pending.
// The answer reader never fails and reads only the first four bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "services/local_channel.h"

using namespace stylewick;

namespace {

struct Outcome {
  std::vector<LocalChannelFrame> frames;
  bool broken = false;
  size_t pending = 0;
};

// Frames are taken after every piece, as a server takes them per read.
Outcome Read(std::string_view input, bool inPieces) {
  LocalChannelFrameReader reader;
  Outcome outcome;
  size_t at = 0, step = 0;
  while (at < input.size()) {
    size_t piece = input.size() - at;
    if (inPieces) piece = std::min<size_t>(piece, 1 + static_cast<unsigned char>(input[step++ % input.size()]) % 23);
    reader.Feed(input.substr(at, piece));
    at += piece;
    while (auto frame = reader.Take()) outcome.frames.push_back(*frame);
  }
  outcome.broken = reader.Broken();
  outcome.pending = reader.Pending();
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const Outcome whole = Read(input, false);
  const Outcome pieces = Read(input, true);
  fuzz::Check(whole.frames == pieces.frames, "the pieces gave other frames than the whole stream");
  fuzz::Check(whole.broken == pieces.broken && whole.pending == pieces.pending,
              "the pieces left another state than the whole stream");

  std::string encoded;
  for (const LocalChannelFrame& frame : whole.frames) {
    fuzz::Check(frame.text.size() <= kLocalChannelMaxText, "a frame over the limit was read");
    encoded += EncodeLocalChannelFrame(frame.kind, frame.text).value();
  }
  fuzz::Check(input.starts_with(encoded), "the frames encoded again are not the stream's start");
  const std::string_view rest = input.substr(encoded.size());
  if (whole.broken) {
    fuzz::Check(rest.size() >= kLocalChannelHeaderSize, "broken without a whole header");
    const uint32_t length = static_cast<unsigned char>(rest[4]) | static_cast<unsigned char>(rest[5]) << 8 |
                            static_cast<unsigned char>(rest[6]) << 16 |
                            static_cast<uint32_t>(static_cast<unsigned char>(rest[7])) << 24;
    fuzz::Check(length > kLocalChannelMaxText, "broken by a header within the limit");
    fuzz::Check(whole.pending == 0, "a broken stream keeps bytes");
  } else {
    fuzz::Check(whole.pending == rest.size(), "bytes lost or invented after the last frame");
  }

  const LocalChannelAnswer answer = ReadLocalChannelAnswer(input);
  fuzz::Check(answer == ReadLocalChannelAnswer(input.substr(0, kLocalChannelAnswerSize)),
              "the answer depends on bytes after the fourth");
  return 0;
}
