// Two (or more) real processes meeting through SingleInstance, under a
// private XDG_RUNTIME_DIR.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <functional>
#include <memory>
#include <sys/stat.h>

#include "desktop/tests/local_channel_fixture.h"

namespace stylewick {
namespace {

// Runs the probe as real child processes through Start and judges them by the outcome lines they
// print, their exit codes and their stderr. StartPrimary waits for a first probe to report Primary
// and keeps it up for 20 s, so later starts find it listening; the tests kill it at the end.
// WaitForLine polls a probe that is still running for forwarded lines, while Finish waits for the
// exit and reads all of stdout at once. LockPath and SocketPath are built from the fixture's
// folder and kName, so a test can hold the lock or spoil the folder before a probe starts.
const QString kName = QStringLiteral("PROBE [{0A1B}]");

// Every probe gets "--name kName" ahead of its own arguments, so all of them meet at the same lock
// and socket paths.
class TwoProcesses : public LocalChannelFixture {
protected:
  std::unique_ptr<QProcess> Start(const QStringList& extra, const QString& folder = QDir::currentPath(),
                                  const QString& token = QString()) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The test runner's activation variables are not inherited. Only a non-empty token is passed
    // on, so the "token: " line a primary prints holds exactly what the test gave.
    environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    if (token.isEmpty()) environment.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    else environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    process->setProcessEnvironment(environment);
    // The working directory is what a forward reports as its folder.
    process->setWorkingDirectory(folder);
    process->start(QStringLiteral(STYLEWICK_SINGLE_INSTANCE_PROBE), QStringList{"--name", kName} + extra);
    EXPECT_TRUE(process->waitForStarted(5000));
    return process;
  }

  // Reads the process's output until a line equals line; all lines so far.
  static QStringList WaitForLine(QProcess& process, const QString& line, QStringList& seen) {
    QElapsedTimer timer;
    timer.start();
    while (!seen.contains(line) && timer.elapsed() < 10000) {
      // The loop stops early only when no whole line is buffered, none arrives within 200 ms and
      // the process has ended. A probe that is alive but quiet keeps the loop going until the 10 s
      // limit, so a missing line costs 10 s rather than a hang.
      if (!process.canReadLine() && !process.waitForReadyRead(200) && process.state() == QProcess::NotRunning) break;
      while (process.canReadLine()) seen << QString::fromUtf8(process.readLine()).chopped(1);
    }
    return seen;
  }

  static QStringList Finish(QProcess& process) {
    EXPECT_TRUE(process.waitForFinished(10000));
    // SkipEmptyParts drops the empty piece after the final newline, so a probe that printed only
    // "Forwarded" yields exactly {"Forwarded"}.
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  }

  std::unique_ptr<QProcess> StartPrimary(QStringList& seen) {
    // 20000 ms outlasts every test, so the primary never quits while later starts are still
    // forwarding to it.
    auto first = Start({"--stay", "20000"});
    WaitForLine(*first, "Primary", seen);
    EXPECT_TRUE(seen.contains("Primary")) << seen.join('|').toStdString();
    return first;
  }

  QString LockPath() const { return FromUtf8(LocalChannelLockPath(Folder(), ToUtf8(kName))); }
};

TEST_F(TwoProcesses, SecondForwardsArgumentsAndFolderAndExits) {
  QStringList seen;
  auto first = StartPrimary(seen);
  TemporaryFolder work;
  const QString folder = FromUtf8(work.Path("my folder"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // The folder name contains a space, and the arguments include commas and quotes, an empty string
  // and a non-ASCII UTF-8 name, so each of them must arrive unchanged and in order.
  auto second = Start({"x.css", "a b,c \"d\".css", "", "\xC3\xBC.css"}, folder, "tok-1");
  EXPECT_EQ(Finish(*second), QStringList{"Forwarded"});
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);

  WaitForLine(*first, "argument: \xC3\xBC.css", seen);
  // The forward carries the second probe's whole argument list, including the program path and its
  // "--name kName" pair. The folder is compared in canonical form.
  const QStringList expected = {"Primary", "Forward", "folder: " + QDir(folder).canonicalPath(), "token: tok-1",
                                "argument: " STYLEWICK_SINGLE_INSTANCE_PROBE, "argument: --name", "argument: " + kName,
                                "argument: x.css", "argument: a b,c \"d\".css", "argument: ",
                                "argument: \xC3\xBC.css"};
  EXPECT_EQ(seen, expected);
  first->kill();
  first->waitForFinished();
}

TEST_F(TwoProcesses, HeldLockEndsSecondAfterTheWaitWithAnError) {
  ASSERT_EQ(PrepareLocalChannelFolder().error, "");
  QLockFile lock(LockPath());
  // tryLock(0) does not wait, so the lock is taken here before the probe starts and stays held for
  // its whole life.
  ASSERT_TRUE(lock.tryLock(0));
  QElapsedTimer timer;
  timer.start();
  auto second = Start({"--lock-timeout", "300"});
  EXPECT_EQ(Finish(*second), QStringList{"TimedOut"});
  // The probe must spend at least its 300 ms lock timeout before giving up, then exit normally
  // with a non-zero code.
  EXPECT_GE(timer.elapsed(), 300);
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_NE(second->exitCode(), 0);
  const QString error = QString::fromUtf8(second->readAllStandardError());
  EXPECT_TRUE(error.contains(kName) && error.contains("busy")) << error.toStdString();
}

TEST_F(TwoProcesses, UnusableFolderOrSocketPlaceRunsAloneWithOneLine) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* said;
  };
  // Each case leaves a prepared folder that cannot be used: one open to all users, and one with a
  // directory already at the socket path. Either way the probe runs Alone, exits with 0 and writes
  // exactly one line to stderr.
  const Case cases[] = {
      {"folder open to others", [this] { ::chmod(Folder().c_str(), 0777); },
       "other users may enter it"},
      {"a folder where the socket goes", [this] { ASSERT_TRUE(QDir().mkpath(SocketPath(kName))); }, "Running alone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(PrepareLocalChannelFolder().error, "");
    c.spoil();
    auto alone = Start({"x.css"});
    EXPECT_EQ(Finish(*alone), QStringList{"Alone"});
    EXPECT_EQ(alone->exitCode(), 0);
    const QStringList error = QString::fromUtf8(alone->readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(error.size(), 1) << error.join('|').toStdString();
    EXPECT_TRUE(error[0].contains(c.said)) << error[0].toStdString();
    // Removing the folder lets the next case prepare it afresh.
    QDir(FromUtf8(Folder())).removeRecursively();
  }
}

TEST_F(TwoProcesses, SocketOfKilledFirstIsTakenOver) {
  QStringList seen;
  auto killed = StartPrimary(seen);
  // The killed primary leaves its socket file behind, as the next assertion checks, so the next
  // start must take over a stale socket.
  killed->kill();  // SIGKILL: nothing is cleaned up
  ASSERT_TRUE(killed->waitForFinished(5000));
  ASSERT_TRUE(QFileInfo::exists(SocketPath(kName)));

  QStringList taken;
  auto next = StartPrimary(taken);
  auto third = Start({"after"});
  EXPECT_EQ(Finish(*third), QStringList{"Forwarded"});
  WaitForLine(*next, "argument: after", taken);
  EXPECT_TRUE(taken.contains("argument: after")) << taken.join('|').toStdString();
  next->kill();
  next->waitForFinished();
}

TEST_F(TwoProcesses, StartWhileFirstIsStartingWaitsAndForwards) {
  // The lock held here stands for a first instance that has not listened yet.
  ASSERT_EQ(PrepareLocalChannelFolder().error, "");
  auto lock = std::make_unique<QLockFile>(LockPath());
  ASSERT_TRUE(lock->tryLock(0));
  // Both probes block on the held lock, which stands in for a first instance that has not listened
  // yet.
  auto a = Start({"--stay", "1500", "from-a"});
  auto b = Start({"--stay", "1500", "from-b"});
  QTest::qWait(300);
  EXPECT_EQ(a->state(), QProcess::Running);
  EXPECT_EQ(b->state(), QProcess::Running);
  // Destroying the QLockFile releases the lock. One probe then becomes primary and the other
  // forwards to it; which one wins is not fixed.
  lock.reset();

  const QStringList outA = Finish(*a);
  const QStringList outB = Finish(*b);
  // The roles are read from each probe's first line. Both probes exit with 0 once the primary's
  // 1500 ms stay ends.
  const bool aFirst = outA.value(0) == "Primary";
  const QStringList& primary = aFirst ? outA : outB;
  const QStringList& forwarded = aFirst ? outB : outA;
  EXPECT_EQ(primary.value(0), "Primary");
  EXPECT_EQ(forwarded, QStringList{"Forwarded"});
  EXPECT_TRUE(primary.contains(aFirst ? "argument: from-b" : "argument: from-a")) << primary.join('|').toStdString();
  EXPECT_EQ(a->exitCode(), 0);
  EXPECT_EQ(b->exitCode(), 0);
}

TEST_F(TwoProcesses, QuickForwardsArriveInOrder) {
  QStringList seen;
  auto first = StartPrimary(seen);
  // Each start is finished before the next begins, so the forwards are sent one after another.
  for (const char* argument : {"one", "two", "three"}) {
    auto next = Start({argument});
    EXPECT_EQ(Finish(*next), QStringList{"Forwarded"}) << argument;
  }
  WaitForLine(*first, "argument: three", seen);
  QStringList received;
  for (const QString& line : seen)
    if (line == "argument: one" || line == "argument: two" || line == "argument: three") received << line.mid(10);
  EXPECT_EQ(received, (QStringList{"one", "two", "three"}));
  first->kill();
  first->waitForFinished();
}

}  // namespace
}  // namespace stylewick
