// The art tool of the build: renders the SVG drawings of data/art into the textures, atlases and
// sprite files of the runtime data folder, as data/art/art.manifest says.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/artbuild/ArtBuild.h"
#include "tools/artbuild/ArtManifest.h"

namespace {

constexpr int Failed = 1;
// Differs from Failed, so a calling script can tell a wrong command line from a build that went
// wrong.
constexpr int Misused = 2;

constexpr const char* Usage =
    "usage: glowstonetrek-art render <manifest> <art folder> <drawing.svg> <stage folder>\n"
    "       glowstonetrek-art pack <manifest> <stage folder> <output folder>\n"
    "  render  draws every texture the drawing makes, at every size, into the stage folder\n"
    "  pack    makes the atlases, sprite file and lists from the stage folder in the output folder\n";

// Hands back the exit code, so main can report and leave in one statement.
int Fail(const std::string& error) {
  std::fprintf(stderr, "glowstonetrek-art: %s\n", error.c_str());
  return Failed;
}

// Binary mode gives the parser the file's bytes without line-end translation. A failure to open is
// reported here, a fault in the text by ReadArtManifest.
bool ReadManifest(const std::string& path, ArtManifest& manifest, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "can't read " + path;
    return false;
  }
  std::string text(std::istreambuf_iterator<char>(file), {});
  return ReadArtManifest(text, manifest, error);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // The counts include the command word: render takes four operands, pack three. When neither
  // holds, the command is missing or unknown, or has the wrong number of operands.
  bool render = arguments.size() == 5 && arguments[0] == "render";
  bool pack = arguments.size() == 4 && arguments[0] == "pack";
  if (!render && !pack) {
    std::fputs(Usage, stderr);
    return Misused;
  }
  ArtManifest manifest;
  std::string error;
  if (!ReadManifest(arguments[1], manifest, error)) return Fail(error);
  // Only pack also passes on the manifest's path, next to the parsed manifest.
  bool built = render ? RenderDrawing(manifest, arguments[2], arguments[3], arguments[4], error)
                      : PackArt(manifest, arguments[1], arguments[2], arguments[3], error);
  return built ? 0 : Fail(error);
}
