// The main of every benchmark program. The table and its header go to standard output; standard
// error, where the game's DebugLog and the libraries write, goes to "<program>.log" beside the
// program, so that no log line lands in the middle of the table.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <string>

namespace {

constexpr int StandardError = 2;

// False when the log file can't be made; standard error then stays where it was.
bool SendStandardErrorTo(const std::string& path) {
  int log = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (log < 0) return false;
  bool moved = dup2(log, StandardError) >= 0;
  close(log);
  return moved;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The library writes the table's header (machine, caches, load) to std::cerr.
  std::cerr.rdbuf(std::cout.rdbuf());
  std::string logPath = std::string(argv[0]) + ".log";
  if (!SendStandardErrorTo(logPath)) std::cout << "Can't write " << logPath << "; log lines stay on standard error\n";
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
