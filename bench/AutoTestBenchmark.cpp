// How fast the automatic player gets through levels: the in-process twin of the game's end-to-end
// run (the whole game, headless on the null renderer and sound, a frame clock of fixed steps)
// playing every level of the default data once, in level runs per second of the main thread's
// processor time, so per core. The game is started for each list, so the same start with an empty
// list is measured beside it: the start's share can be taken out. Goal: 100 level runs per
// second per core, start-up included.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/game/play/DefaultLevelAutoTests.h"
#include "tests/game/play/HeadlessAutoTests.h"
#include "tests/support/ResetAllGlobals.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// Every default level once, without the second runs of the first levels.
constexpr int LevelsPlayedTwice = 0;

int RunsOf(const std::vector<PlannedAutoTest>& plan) {
  int runs = 0;
  for (const PlannedAutoTest& test : plan) runs += test.Runs;
  return runs;
}

void RunList(benchmark::State& state, const std::string& list, int runs) {
  int frames = 0;
  for (auto _ : state) {
    ResetAllGlobals();
    TemporaryFolder home;
    HeadlessAutoTestRun run = RunAutoTestsHeadless(home.Path(), {{"autotests.desc", list}});
    frames += run.Frames;
    if (run.ExitCode != 0 || run.Frames >= HeadlessAutoTestRun::FrameLimit) state.SkipWithError("the run did not end by itself");
  }
  ResetAllGlobals();
  double iterations = static_cast<double>(state.iterations());
  state.counters["level_runs/s"] = benchmark::Counter(runs * iterations, benchmark::Counter::kIsRate);
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["frames/run"] = runs > 0 ? frames / (runs * iterations) : 0.0;
}

void BM_AutoTestEveryDefaultLevel(benchmark::State& state) {
  std::vector<PlannedAutoTest> plan = PlanDefaultLevelTests(ReadDefaultLevels(), LevelsPlayedTwice);
  RunList(state, AutoTestListText(plan), RunsOf(plan));
}
BENCHMARK(BM_AutoTestEveryDefaultLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AutoTestStartOnly(benchmark::State& state) { RunList(state, "Enabled=1\n", 0); }
BENCHMARK(BM_AutoTestStartOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
