/*
 * Checks that a save over an existing file leaves the old text or the new one whole, whichever
 * step fails. A set of operations with one broken step is installed in the shared
 * FileSystemInstance for a single write; then the folder is listed, mounted again and the file
 * read back. Two further tests cover which names count as leftovers of an interrupted save, and a
 * target folder that does not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/SaveFileAtomically.h"
#include "engine/files/posix/PosixFileSaveOperations.h"
#include "tests/support/MountedFolders.h"

namespace {

enum class Step { None, CreateTemporary, WriteAll, Flush, Close, Rename, FlushFolder };

// The real calls, except that one chosen step fails; a failing write first writes half its bytes,
// as a full disk or a kill would leave it.
class FailingSaveOperations : public PosixFileSaveOperations {
 public:
  explicit FailingSaveOperations(Step failing) : Failing(failing) {}

  int CreateTemporary(std::string& pathTemplate) override {
    return Failing == Step::CreateTemporary ? -1 : PosixFileSaveOperations::CreateTemporary(pathTemplate);
  }
  bool WriteAll(int file, const std::uint8_t* bytes, std::size_t count) override {
    if (Failing != Step::WriteAll) return PosixFileSaveOperations::WriteAll(file, bytes, count);
    // The result of the half write is ignored: the step reports failure either way, and the
    // partial bytes are what the save has to clean up.
    PosixFileSaveOperations::WriteAll(file, bytes, count / 2);
    return false;
  }
  bool Flush(int file) override { return Failing != Step::Flush && PosixFileSaveOperations::Flush(file); }
  bool Close(int file) override {
    // The real close runs even when this step is to fail, so the descriptor does not leak from the
    // test.
    bool closed = PosixFileSaveOperations::Close(file);
    return Failing != Step::Close && closed;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    // A failing rename never reaches the real call, so the temporary file is still there for the
    // save to remove.
    return Failing != Step::Rename && PosixFileSaveOperations::Rename(from, to);
  }
  bool FlushFolder(const std::string& folder) override {
    return Failing != Step::FlushFolder && PosixFileSaveOperations::FlushFolder(folder);
  }

 private:
  Step Failing;
};

}  // namespace

TEST(SaveFileAtomically, AFailureAtAnyStepKeepsTheOldSaveWhole) {
  struct Case {
    const char* Label;
    Step Failing;
    bool Saved;
  };
  // Only the folder flush may fail and still count as saved: by then the rename has put the new
  // text in place.
  const std::vector<Case> cases = {
      {"temporary file", Step::CreateTemporary, false},
      {"write", Step::WriteAll, false},
      {"flush", Step::Flush, false},
      {"close", Step::Close, false},
      {"rename", Step::Rename, false},
      {"folder flush", Step::FlushFolder, true},
      {"nothing", Step::None, true},
  };
  // The texts differ in length and in their values, so a mixture of the two would match neither.
  const std::string oldText = "Money={ 10, 20 }\nSound=1\n";
  const std::string newText = "Money={ 999, 999 }\nSound=0\nMusic=0\n";
  for (const Case& row : cases) {
    MountedFolders folders;
    folders.Mount();
    ASSERT_TRUE(FileSystemInstance.UserRoot.WriteTextFile("settings.txt", oldText, true));

    FailingSaveOperations operations(row.Failing);
    FileSystemInstance.SetSaveOperations(&operations);
    EXPECT_EQ(FileSystemInstance.UserRoot.WriteTextFile("settings.txt", newText, true), row.Saved) << row.Label;
    // The operations object lives for one row only, so the shared file system must drop its
    // pointer before the row ends.
    FileSystemInstance.SetSaveOperations(nullptr);
    // Before the next mount, which would clear leftovers away by itself.
    EXPECT_EQ(folders.User.EntryNames(), std::vector<std::string>{"settings.txt"})
        << row.Label << ": no temporary file is left";

    folders.Mount();
    EXPECT_EQ(folders.ReadText("settings.txt", true), row.Saved ? newText : oldText) << row.Label;
  }
}

TEST(SaveFileAtomically, InterruptedSavesAreKnownByTheirExactName) {
  struct Case {
    const char* Name;
    bool Interrupted;
  };
  // A match needs some name in front, then ".saving-" in lower case, then exactly six letters or
  // digits up to the end.
  const Case cases[] = {
      {"settings.txt.saving-a1B2c3", true},
      {"scores.txt.saving-XXXXXX", true},
      {"x.saving-000000", true},
      {"settings.txt", false},
      {".saving-a1B2c3", false},
      {"settings.txt.saving-a1B2c", false},
      {"settings.txt.saving-a1B2c3d", false},
      {"settings.txt.saving-a1_2c3", false},
      {"settings.txt.saving-a1.2c3", false},
      {"settings.txt.Saving-a1B2c3", false},
      {"settings.saving-a1B2c3.txt", false},
      {"settings.txt-saving-a1B2c3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsInterruptedSaveName(c.Name), c.Interrupted) << c.Name;
}

TEST(SaveFileAtomically, AFolderThatIsGoneFailsCleanly) {
  TemporaryFolder folder;
  PosixFileSaveOperations operations;
  const std::uint8_t bytes[] = {1, 2, 3};
  EXPECT_FALSE(SaveFileAtomically(operations, folder.Path() + "/missing/settings.txt", bytes, sizeof bytes));
  // The same operations object saves normally after the failure, so a failed save leaves nothing
  // behind in it that blocks the next.
  EXPECT_TRUE(SaveFileAtomically(operations, folder.Path() + "/settings.txt", bytes, sizeof bytes));
  EXPECT_EQ(folder.ReadFile("settings.txt"), std::string("\1\2\3", 3));
}
