/*
 * Builds data folders from source files and reads them back through the game's own file system, to
 * show that each stored form still yields the source text or bytes. The fixture gathers the
 * sources, asks the file rules how each one is stored, mounts the built folder and compares file
 * by file, then compares the whole file listing. The same check runs on the real runtime folder
 * and on a small made-up one. Other tests cover refused inputs and turning save files back into
 * readable text. Mounting goes through global paths and a global file system, so every test has to
 * mount before it looks files up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/TextDecoding.h"
#include "engine/text/StringUtilities.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WholeFile.h"
#include "tools/databuild/DataBuild.h"
#include "tools/databuild/DataFileRules.h"

namespace fs = std::filesystem;

namespace {

// Cuts a list joined with '|' into its parts and drops empty ones: "a||b" gives a and b, and an
// empty string gives no inputs at all.
std::vector<std::string> SplitInputs(const std::string& joined) {
  std::vector<std::string> inputs;
  std::stringstream stream(joined);
  for (std::string input; std::getline(stream, input, '|');) {
    if (!input.empty()) inputs.push_back(input);
  }
  return inputs;
}

std::string ReadSource(const DataSource& source) { return ReadWholeFile(source.Path); }

// What the game reads from the source's built file, and what it should read: the source text as
// its own reader would take it.
void ExpectReadsBackToItsSource(const DataSource& source, DataTreatment treatment) {
  std::string name = fs::path(source.Relative).filename().string();
  FileNode* built = FileSystemInstance.FindFile(name);
  // A fatal assertion leaves only this function, so the caller goes on to the next source, and the
  // null pointer is not used below.
  ASSERT_NE(built, nullptr) << source.Relative << " is not in the built data folder";
  std::string sourceBytes = ReadSource(source);
  const auto* sourceData = reinterpret_cast<const std::uint8_t*>(sourceBytes.data());
  if (treatment == DataTreatment::WideText) {
    std::u16string read;
    built->ReadWideText(read, false);
    // The byte order mark belongs to the file and not to the text, so it is cut before the
    // comparison.
    if (sourceBytes.starts_with("\xEF\xBB\xBF")) sourceBytes.erase(0, 3);
    std::u16string expected = Utf8ToWide(sourceBytes);
    // Carriage returns and zero units are not expected back from the wide reader, so "a\r\n" in
    // the source must read as "a\n".
    std::erase_if(expected, [](char16_t unit) { return unit == u'\r' || unit == u'\0'; });
    // Both sides go back to UTF-8 so that a failure prints readable text instead of 16-bit units.
    EXPECT_EQ(WideToUtf8(read), WideToUtf8(expected)) << source.Relative;
  } else if (treatment == DataTreatment::Scramble) {
    std::string read;
    // The built file is read with the scramble flag on and the source decoded with it off. Equal
    // results mean that scrambling was undone and the rest of the decoding treats both alike.
    built->ReadText(read, true);
    std::string expected;
    DecodeText(sourceData, sourceBytes.size(), expected, false);
    EXPECT_EQ(read, expected) << source.Relative;
  } else {
    // Copied files must match byte for byte, so the raw bytes are compared with no text decoding
    // in between.
    built->Load();
    EXPECT_EQ(std::string(built->Bytes.begin(), built->Bytes.end()), sourceBytes) << source.Relative;
    built->ReleaseData();
  }
}

// Lists the regular files below a folder as relative paths with forward slashes. Directory
// iteration has no fixed order, so the list is sorted to be comparable with another sorted list.
std::vector<std::string> RelativeFiles(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Keeps a temporary user folder for each test, as gtest makes a new fixture object every time, so
// one test's user files do not reach the next.
class DataBuildTest : public testing::Test {
 protected:
  void Mount(const std::string& dataFolder) {
    // Both global paths must be set before Mount() is called on the file system.
    DataFolderPath = dataFolder;
    UserFolderPath = User.Path();
    FileSystemInstance.Mount();
  }

  // Checks every source of the inputs against the data folder built from them, both ways.
  void ExpectBuiltFromSources(const std::vector<std::string>& inputs, const std::string& dataFolder) {
    std::vector<DataSource> sources;
    std::string error;
    ASSERT_TRUE(GatherDataSources(inputs, sources, error)) << error;
    std::map<std::string, std::string> texts;
    // Texts are keyed by bare file name because the rules ask for naming files that way, without a
    // folder.
    for (const DataSource& source : sources) texts[fs::path(source.Relative).filename().string()] = ReadSource(source);
    // The rules read naming files from the sources and get an empty string for one that is absent.
    // The lambda refers to texts, so the map has to outlive the rules.
    DataFileRules rules([&texts](const std::string& name) { return texts.contains(name) ? texts[name] : ""; });
    Mount(dataFolder);
    std::vector<std::string> expectedFiles;
    for (const DataSource& source : sources) {
      DataTreatment treatment = rules.TreatmentOf(fs::path(source.Relative).filename().string());
      // An omitted source is left out of the expected list, so the listing comparison below fails
      // if the build stored it anyway.
      if (treatment == DataTreatment::Omit) continue;
      expectedFiles.push_back(source.Relative);
      ExpectReadsBackToItsSource(source, treatment);
    }
    std::sort(expectedFiles.begin(), expectedFiles.end());
    EXPECT_EQ(RelativeFiles(dataFolder), expectedFiles) << "the built folder holds exactly the sources";
  }

  TemporaryFolder User;
};

}  // namespace

TEST_F(DataBuildTest, TheRuntimeDataFolderReadsBackToTheRepositorysSources) {
  std::vector<std::string> inputs = {GLOWSTONETREK_SOURCE_DATA_DIR};
  for (const std::string& input : SplitInputs(GLOWSTONETREK_EXTRA_DATA_INPUTS)) inputs.push_back(input);
  ExpectBuiltFromSources(inputs, GLOWSTONETREK_RUN_DATA_DIR);
  std::u16string strings;
  // Stops the test before the next line would follow a null pointer.
  ASSERT_NE(FileSystemInstance.FindFile("strings.txt"), nullptr);
  FileSystemInstance.FindFile("strings.txt")->ReadWideText(strings, false);
  EXPECT_NE(strings.find(u"credits=GlowstoneTrek"), std::u16string::npos);
}

TEST_F(DataBuildTest, BuildsEveryKindOfFileAndDropsStaleOnes) {
  // The sources cover each treatment. chips.desc is named by textures.atlases, which decides its
  // storage despite the .desc extension, and CMakeLists.txt must not reach the output.
  TemporaryFolder sources;
  sources.WriteFile("gameplay.desc", "ScorePerTile=10\r\nName=x // note\n");
  sources.WriteFile("autotests.desc", "Enabled=0\n");
  sources.WriteFile("textures.atlases", "TextureAtlases={ chips.desc }\n");
  sources.WriteFile("atlases/chips.desc", "<TextureAtlas>\n{\n}\n");
  sources.WriteFile("levels/level001.lvl", "<Level>\n{\n}\n");
  sources.WriteFile("strings.txt",
                    "\xEF\xBB\xBF"
                    "credits=Glühwürmchen ✨\r\n");
  sources.WriteFile("credits.txt", "Made by us\n");
  // The length is given because the bytes contain a zero, which would otherwise end the string
  // after "PNG".
  sources.WriteFile("picture.png", std::string("\x89PNG\0\xFF", 6));
  sources.WriteFile("CMakeLists.txt", "not data");
  TemporaryFolder extra;
  extra.WriteFile("DejaVuSans.ttf", "font bytes");
  TemporaryFolder output;
  // Planted before the build and absent from the sources, so the exact listing check fails if the
  // build leaves it behind.
  output.WriteFile("data/stale.desc", "gone");
  const std::string data = output.Path() + "/data";
  // An input may be a folder or a single file.
  const std::vector<std::string> inputs = {sources.Path(), extra.Path() + "/DejaVuSans.ttf"};

  std::string error;
  ASSERT_TRUE(BuildDataFolder(inputs, data, error)) << error;
  ExpectBuiltFromSources(inputs, data);
  EXPECT_NE(output.ReadFile("data/gameplay.desc").substr(0, 12), "ScorePerTile") << "stored scrambled";
  // The first four bytes are the UTF-16 little-endian mark FF FE and then 'c' as 63 00. The
  // literal is split because 'c' is a hex digit and would be read as part of the \xFE escape.
  EXPECT_EQ(output.ReadFile("data/strings.txt").substr(0, 4), std::string("\xFF\xFE"
                                                                          "c\0",
                                                                          4));
}

TEST_F(DataBuildTest, RefusesBrokenSourcesAndOverlappingFolders) {
  TemporaryFolder sources;
  TemporaryFolder output;
  std::string error;
  // C3 opens a two-byte UTF-8 sequence, but 28 is a plain '(' and cannot continue it.
  sources.WriteFile("strings.txt", "credits=\xC3\x28\n");
  EXPECT_FALSE(BuildDataFolder({sources.Path()}, output.Path(), error));
  EXPECT_NE(error.find("not UTF-8"), std::string::npos) << error;

  sources.WriteFile("strings.txt", "credits=x\n");
  sources.WriteFile("a/level001.lvl", "1");
  // Lies in another folder and differs in case, yet still counts as the same name, since files are
  // looked up by name without their folder.
  sources.WriteFile("b/Level001.lvl", "2");
  EXPECT_FALSE(BuildDataFolder({sources.Path()}, output.Path(), error));
  EXPECT_NE(error.find("share the name"), std::string::npos) << error;
  // Removes the clash, so that the refusals below come from the folders given and not from the
  // sources.
  fs::remove_all(sources.Path() + "/b");

  // Refused in turn: an output inside its input, an input inside its output, and an input that
  // does not exist.
  EXPECT_FALSE(BuildDataFolder({sources.Path()}, sources.Path() + "/built", error));
  EXPECT_FALSE(BuildDataFolder({sources.Path() + "/a"}, sources.Path(), error));
  EXPECT_FALSE(BuildDataFolder({sources.Path() + "/missing"}, output.Path(), error));
  EXPECT_TRUE(fs::exists(sources.Path() + "/a/level001.lvl")) << "no source was touched";
  // The same sources build once the output is separate, which shows that nothing else in them
  // caused the refusals.
  EXPECT_TRUE(BuildDataFolder({sources.Path()}, output.Path(), error)) << error;
}

TEST_F(DataBuildTest, UnscramblesSaveFilesForAPerson) {
  // The user folder serves as the data folder too, as this test only needs UserRoot to point at a
  // place it can write to.
  Mount(User.Path());
  ASSERT_TRUE(FileSystemInstance.UserRoot.WriteTextFile("settings.txt", "Sound=1\nMusic=0\n", true));
  ASSERT_TRUE(
      FileSystemInstance.UserRoot.WriteWideTextFile("players.txt", u"<UserPlayer>\n{\n   FirstName=J\u00fcrgen\n}\n"));
  std::string readable;
  std::string error;
  ASSERT_TRUE(UnscrambleSaveFile(User.Path() + "/settings.txt", readable, error)) << error;
  EXPECT_EQ(readable, "Sound=1\nMusic=0\n");
  ASSERT_TRUE(UnscrambleSaveFile(User.Path() + "/players.txt", readable, error)) << error;
  // The wide file comes back as UTF-8: the single unit 00FC becomes the two bytes C3 BC, with no
  // byte order mark in front.
  EXPECT_EQ(readable, "<UserPlayer>\n{\n   FirstName=J\xC3\xBCrgen\n}\n");
  EXPECT_FALSE(UnscrambleSaveFile(User.Path() + "/missing.txt", readable, error));
}
