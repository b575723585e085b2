/*
 * Checks that the error log appends lines of the form "[hh:mm] - message", keeps what the file
 * already holds, and drops a line quietly when the file cannot be written.
 */
#include "services/error_log.h"

#include <gtest/gtest.h>

#include "services/file_io.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

TEST(ErrorLog, LinesAreAppendedInTheirExactForm) {
  TemporaryFolder temp;
  ErrorLog log(temp.Path("config/errlog.txt"));  // the folder is made on the first error
  // Hour and minute are padded to two digits.
  log.LogUnhandledError("Access violation", 9, 5);
  // The carriage return and the line feed each become a space, so one message stays on one line.
  log.LogUnhandledError("two\r\nlines", 23, 59);
  EXPECT_EQ(ReadFileBytes(log.Path()), "[09:05] - Access violation\n[23:59] - two  lines\n");
}

TEST(ErrorLog, EarlierLinesAreNeverRewritten) {
  TemporaryFolder temp;
  ErrorLog log(temp.Path("errlog.txt"));
  // Before the new line is appended, a break is added after the unfinished last line; the old
  // bytes stay as they were.
  WriteFileAtomically(log.Path(), "[01:00] - old\n[02:00] - cut sh");  // a last line without its break
  log.LogUnhandledError("new", 3, 0);
  EXPECT_EQ(ReadFileBytes(log.Path()), "[01:00] - old\n[02:00] - cut sh\n[03:00] - new\n");
}

TEST(ErrorLog, ALogThatCannotBeWrittenLosesTheLineQuietly) {
  TemporaryFolder temp;
  WriteFileAtomically(temp.Path("file"), "x");
  // A plain file stands where the log's folder should be, so the folder cannot be made.
  ErrorLog log(temp.Path("file/errlog.txt"));
  // LogUnhandledError must not throw here, and the blocking file must be left unchanged.
  log.LogUnhandledError("lost");
  EXPECT_EQ(ReadFileBytes(temp.Path("file")), "x");
}

}  // namespace
}  // namespace stylewick
