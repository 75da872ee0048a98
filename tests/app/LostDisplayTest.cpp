// The game's end when its display goes away, as at a logout: the real program runs in a window on
// an X server of the test's own, which is then ended under it. The game must end by itself, with
// no signal, and leave every save it had written as it was.
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "tests/game/play/HeadlessAutoTests.h"
#include "tests/support/GameProgram.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WholeFile.h"

namespace {

using Clock = std::chrono::steady_clock;

// Deadlines that only end a hang: start-up takes seconds, some twenty under the sanitizers.
constexpr auto ServerTimeout = std::chrono::seconds(60);
constexpr auto StartTimeout = std::chrono::seconds(300);
constexpr auto EndTimeout = std::chrono::seconds(120);
constexpr auto PollInterval = std::chrono::milliseconds(20);
// How long the game runs between two looks at where it waits: well under a frame.
constexpr auto GameSlice = std::chrono::milliseconds(3);
constexpr int NotFoundExitCode = 127;
constexpr const char* ServerScreen = "1024x768x24";

// An X server of the test's own, on the first free display.
class OwnXServer {
 public:
  explicit OwnXServer(const std::string& logFile) {
    int fds[2];
    if (pipe(fds) != 0) return;
    Pid = fork();
    if (Pid == 0) {
      close(fds[0]);
      int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (log >= 0) dup2(log, STDERR_FILENO);
      std::string displayFd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", ServerScreen, "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(NotFoundExitCode);
    }
    close(fds[1]);
    if (Pid > 0) ReadDisplayNumber(fds[0]);
    close(fds[0]);
  }
  ~OwnXServer() { End(); }
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  // ":N" once the server listens; empty when it did not start.
  const std::string& DisplayName() const { return Name; }
  // True when there is no Xvfb to run.
  bool Missing() {
    int status = 0;
    if (Pid > 0 && waitpid(Pid, &status, WNOHANG) == Pid) {
      Pid = -1;
      return WIFEXITED(status) && WEXITSTATUS(status) == NotFoundExitCode;
    }
    return false;
  }

  // Ends the server as a logout does, and waits until it is gone.
  void End() {
    if (Pid <= 0) return;
    kill(Pid, SIGTERM);
    auto deadline = Clock::now() + ServerTimeout;
    while (waitpid(Pid, nullptr, WNOHANG) != Pid) {
      if (Clock::now() > deadline) {
        kill(Pid, SIGKILL);
        waitpid(Pid, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(PollInterval);
    }
    Pid = -1;
  }

 private:
  // The server writes its display number and a line end once it listens.
  void ReadDisplayNumber(int fd) {
    std::string number;
    auto deadline = Clock::now() + ServerTimeout;
    pollfd reading{fd, POLLIN, 0};
    char c = 0;
    while (Clock::now() < deadline && poll(&reading, 1, static_cast<int>(PollInterval.count())) >= 0) {
      if (!(reading.revents & (POLLIN | POLLHUP))) continue;
      if (read(fd, &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    if (c == '\n' && !number.empty()) Name = ":" + number;
  }

  pid_t Pid = -1;
  std::string Name;
};

// Kills the child at the end of the scope unless it has been waited for.
class KilledAtEnd {
 public:
  explicit KilledAtEnd(pid_t pid) : Pid(pid) {}
  ~KilledAtEnd() {
    if (Pid <= 0 || waitpid(Pid, nullptr, WNOHANG) != 0) return;
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
  }
  KilledAtEnd(const KilledAtEnd&) = delete;
  KilledAtEnd& operator=(const KilledAtEnd&) = delete;

 private:
  pid_t Pid;
};

// Whether the process's main thread waits in the kernel for its frame's time to pass or for the X
// server: its frame's work is then done, and what it does next is to ask the server.
bool WaitsForTimeOrServer(pid_t pid) {
  static const std::set<long> waits = {
      SYS_nanosleep, SYS_clock_nanosleep, SYS_ppoll, SYS_pselect6,
#ifdef SYS_poll
      SYS_poll,      SYS_select,
#endif
  };
  // "running" or "-1 ..." outside a call.
  std::ifstream call("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  return call >> number && waits.count(number) > 0;
}

// Stops the game where it waits between frames or for the server, so that no save of the game's
// own can fall between what the test reads and the server's end. False when it ended instead.
bool StopBetweenFrames(pid_t pid) {
  for (auto start = Clock::now(); Clock::now() - start < StartTimeout;) {
    kill(pid, SIGSTOP);
    int status = 0;
    if (waitpid(pid, &status, WUNTRACED) != pid || !WIFSTOPPED(status)) return false;
    if (WaitsForTimeOrServer(pid)) return true;
    kill(pid, SIGCONT);
    std::this_thread::sleep_for(GameSlice);
  }
  return false;
}

// Every file of the folder and below, by its path inside the folder.
std::map<std::string, std::string> FilesIn(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[std::filesystem::relative(entry.path(), folder).string()] = ReadWholeFile(entry.path());
    }
  }
  return files;
}

// Tells when a file of a folder is opened: the per-user folder is the test's own, so only the
// game opens its files.
class FileOpenWatch {
 public:
  FileOpenWatch(const std::string& folder, std::string name)
      : Watch(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)), Name(std::move(name)) {
    if (Watch >= 0) inotify_add_watch(Watch, folder.c_str(), IN_OPEN);
  }
  ~FileOpenWatch() {
    if (Watch >= 0) close(Watch);
  }
  FileOpenWatch(const FileOpenWatch&) = delete;
  FileOpenWatch& operator=(const FileOpenWatch&) = delete;

  // False when the game ended or did not open the file in time.
  bool WaitForOpen(pid_t game) {
    for (auto start = Clock::now(); Watch >= 0 && Clock::now() - start < StartTimeout;) {
      if (waitpid(game, nullptr, WNOHANG) == game) return false;
      pollfd reading{Watch, POLLIN, 0};
      if (poll(&reading, 1, static_cast<int>(PollInterval.count())) > 0 && Opened()) return true;
    }
    return false;
  }

 private:
  bool Opened() {
    alignas(inotify_event) char events[sizeof(inotify_event) + NAME_MAX + 1];
    bool opened = false;
    for (ssize_t length; (length = read(Watch, events, sizeof events)) > 0;) {
      for (char* at = events; at < events + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && Name == event->name) opened = true;
        at += sizeof(inotify_event) + event->len;
      }
    }
    return opened;
  }

  int Watch;
  std::string Name;
};

// The game's status once it has ended; false when it did not end in time (it is killed then).
bool WaitForEnd(pid_t game, int& status) {
  for (auto start = Clock::now(); Clock::now() - start < EndTimeout;) {
    if (waitpid(game, &status, WNOHANG) == game) return true;
    std::this_thread::sleep_for(PollInterval);
  }
  kill(game, SIGKILL);
  waitpid(game, &status, 0);
  return false;
}

TEST(LostDisplay, TheGameEndsWithoutASignalAndLeavesItsSavesAsTheyWere) {
  TemporaryFolder home;
  TemporaryFolder logs;
  OwnXServer server(logs.Path() + "/xvfb.txt");
  if (server.DisplayName().empty() && server.Missing()) GTEST_SKIP() << "no Xvfb to run the game on";
  ASSERT_FALSE(server.DisplayName().empty()) << ReadWholeFile(logs.Path() + "/xvfb.txt");

  // A list of autotests switched off, as a tester may leave one: start-up reads it after it has
  // loaded the particle effects, whose textures the renderer holds until the end.
  home.WriteFile("Brightwerk/GlowstoneTrek/autotests.desc", "Enabled=0\n");
  std::string userFolder = HeadlessUserFolder(home.Path());
  FileOpenWatch autoTestsRead(userFolder, "autotests.desc");
  std::string errorsFile = logs.Path() + "/stderr.txt";
  pid_t game = StartGameProgram(GLOWSTONETREK_PROGRAM,
                                GameProgramEnvironment({"XDG_DATA_HOME=" + home.Path(),
                                                        "DISPLAY=" + server.DisplayName()}),
                                errorsFile);
  ASSERT_GT(game, 0);
  KilledAtEnd gameGuard(game);
  ASSERT_TRUE(autoTestsRead.WaitForOpen(game)) << ReadWholeFile(errorsFile);
  ASSERT_TRUE(StopBetweenFrames(game)) << ReadWholeFile(errorsFile);
  std::map<std::string, std::string> saves = FilesIn(userFolder);
  ASSERT_EQ(saves.count("settings.txt"), 1u) << "start-up saved the settings before";

  server.End();
  kill(game, SIGCONT);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(game, status)) << "the game went on without its display\n" << ReadWholeFile(errorsFile);

  std::string errors = ReadWholeFile(errorsFile);
  ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << errors;
  EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1) << WEXITSTATUS(status) << "\n" << errors;
  EXPECT_NE(errors.find("Window: the display"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("ERROR: AddressSanitizer"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("runtime error"), std::string::npos) << errors;
  EXPECT_EQ(FilesIn(userFolder), saves) << "a save changed while the game ended";
}

}  // namespace
