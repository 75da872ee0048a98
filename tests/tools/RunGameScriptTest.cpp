#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "tests/support/TemporaryFolder.h"

namespace {

// Stand-ins for the tools the script calls by name: every package counts as installed, and the
// build only notes that it was asked for and fails, so no test really installs or builds.
constexpr const char* FakeDpkgQuery = "#!/bin/sh\nprintf 'install ok installed'\n";
constexpr const char* FakeCmake = "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/cmake-called\"\nexit 3\n";

struct ScriptRun {
  int ExitCode = -1;
  std::string Output;
};

class RunGameScript : public testing::Test {
 protected:
  void SetUp() override {
    Tools.WriteFile("dpkg-query", FakeDpkgQuery);
    Tools.WriteFile("cmake", FakeCmake);
    for (const char* tool : {"dpkg-query", "cmake"}) {
      std::filesystem::permissions(Tools.Path() + "/" + tool, std::filesystem::perms::owner_all);
    }
  }

  // Runs the script in an environment holding only the given display variable (may be empty).
  ScriptRun Run(const std::string& displayVariable) const {
    std::string command = "env -i PATH=" + Tools.Path() + ":/usr/bin:/bin " + displayVariable + " " +
                          GLOWSTONETREK_SOURCE_DIR "/tools/run-game.sh 2>&1";
    ScriptRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) run.Output += buffer;
    int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  bool BuildWasAskedFor() const { return std::filesystem::exists(Tools.Path() + "/cmake-called"); }

  TemporaryFolder Tools;
};

TEST_F(RunGameScript, WithoutADisplayItSaysSoAtOnceAndBuildsNothing) {
  ScriptRun run = Run("");
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Output.rfind("GlowstoneTrek: no display to open a window on", 0), 0u) << run.Output;
  EXPECT_NE(run.Output.find("xvfb-run -s '-screen 0 1280x1024x24'"), std::string::npos) << run.Output;
  EXPECT_EQ(run.Output.find('\n'), run.Output.size() - 1) << "one line: " << run.Output;
  EXPECT_FALSE(BuildWasAskedFor());
}

TEST_F(RunGameScript, AnyDisplayTheGameCanUseLetsTheBuildGoAhead) {
  for (const char* display : {"DISPLAY=:99", "WAYLAND_DISPLAY=wayland-0", "SDL_VIDEODRIVER=dummy"}) {
    SCOPED_TRACE(display);
    std::filesystem::remove(Tools.Path() + "/cmake-called");
    ScriptRun run = Run(display);
    EXPECT_EQ(run.ExitCode, 3) << "the stand-in build's failure ends the script: " << run.Output;
    EXPECT_TRUE(BuildWasAskedFor());
  }
}

}  // namespace
