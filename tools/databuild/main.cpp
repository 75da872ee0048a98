// The data tool: assembles the runtime data folder from the repository's data sources, and shows
// a scrambled save file to a person.

#include <cstdio>
#include <string>
#include <vector>

#include "tools/databuild/DataBuild.h"

namespace {

constexpr int Failed = 1;
// Also the exit code of a call without arguments, which prints the usage and builds nothing.
constexpr int Misused = 2;

constexpr const char* Usage =
    "usage: glowstonetrek-data build <output data folder> <input folder or file>...\n"
    "       glowstonetrek-data unscramble <save file>\n"
    "  build       writes every input file into the output folder as the game reads it: scrambled,\n"
    "              plain, or UTF-8 string tables as UTF-16 (the table in tools/databuild/DataFileRules.cpp)\n"
    "  unscramble  prints a save file of the per-user folder as readable UTF-8 text\n";

// Returns the exit code, so that a caller can end with it directly.
int Fail(const std::string& error) {
  std::fprintf(stderr, "glowstonetrek-data: %s\n", error.c_str());
  return Failed;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  // At least one input must follow the output folder: "build out data extra" makes out the output
  // and data and extra the inputs.
  if (arguments.size() >= 3 && arguments[0] == "build") {
    std::vector<std::string> inputs(arguments.begin() + 2, arguments.end());
    return BuildDataFolder(inputs, arguments[1], error) ? 0 : Fail(error);
  }
  if (arguments.size() == 2 && arguments[0] == "unscramble") {
    std::string readable;
    if (!UnscrambleSaveFile(arguments[1], readable, error)) return Fail(error);
    // Written by length, so a null character in the text doesn't cut it short. Errors go to
    // stderr, which leaves stdout with the save's text alone when it is redirected.
    std::fwrite(readable.data(), 1, readable.size(), stdout);
    return 0;
  }
  std::fputs(Usage, stderr);
  return Misused;
}
