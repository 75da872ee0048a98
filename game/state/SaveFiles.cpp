/*
 * Reads and writes save files in the per-user folder, in a narrow and a UTF-16 form. A save made
 * from a writer first proves that its values read back, then that a user folder is mounted, and
 * only then reaches the disk. A read succeeds for a missing file or one that passes its check; any
 * other file is renamed aside, and the result tells whether that worked.
 */
#include "game/state/SaveFiles.h"

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "engine/files/WideDescDocument.h"
#include "engine/files/WideDescWriter.h"
#include "engine/platform/DebugLog.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr int MaxAsideFiles = 99;

bool KeepUnreadableFileAside(const FileNode& file) {
  std::string stem, extension;
  SplitExtension(file.Name, stem, extension);
  // Numbers are tried from 1 until a name is free: settings.txt becomes settings-unreadable-1.txt,
  // or takes 2 when 1 exists, so a copy set aside earlier stays. With all 99 names taken the file
  // remains where it is and the result is false.
  for (int number = 1; number <= MaxAsideFiles; ++number) {
    std::string aside = stem + "-unreadable-" + std::to_string(number) + "." + extension;
    if (FileSystemInstance.FindSaveFile(aside)) continue;
    std::string folder = file.Parent->FullPath();
    // The same string serves as the start of the new path and as the folder to flush, so it must
    // end in exactly one separator.
    if (folder.empty() || folder.back() != '/') folder += '/';
    if (FileSystemInstance.SaveOperations().Rename(file.FullPath(), folder + aside)) {
      // The flush comes before returning true, because the caller may then write a new file under
      // the old name.
      FileSystemInstance.SaveOperations().FlushFolder(folder);
      DebugLog("Saves: %s could not be read; it is kept as %s\n", file.Name.c_str(), aside.c_str());
      return true;
    }
    // Only a taken name moves on to the next number; a failed rename ends the search.
    break;
  }
  DebugLog("Saves: %s could not be read nor kept aside; it is not saved in this run\n", file.Name.c_str());
  return false;
}

// An unmounted folder node has no path, and the file would land outside the per-user folder.
bool HasUserFolder(const std::string& fileName) {
  if (!FileSystemInstance.UserRootPath.empty()) return true;
  DebugLog("Saves: no per-user folder is mounted; %s is not saved\n", fileName.c_str());
  return false;
}

// Serves both writer types, which need only ReadsBackAsWritten and FirstUnwritableKey.
template <typename Writer>
bool ReadsBack(const std::string& fileName, const Writer& writer) {
  if (writer.ReadsBackAsWritten()) return true;
  DebugLog("Saves: %s is not saved: its %s value would read back otherwise\n", fileName.c_str(),
           writer.FirstUnwritableKey().c_str());
  return false;
}

bool HasBlock(const WideDescDocument& document, const std::string& tag) {
  for (const WideTextPair& block : document.Blocks) {
    if (block.First == tag) return true;
  }
  return false;
}

}  // namespace

bool WriteSaveFile(const std::string& fileName, const std::string& text) {
  return HasUserFolder(fileName) && FileSystemInstance.UserRoot.WriteTextFile(fileName, text, true);
}

bool WriteSaveFile(const std::string& fileName, const DescWriter& writer) {
  return ReadsBack(fileName, writer) && WriteSaveFile(fileName, writer.Text());
}

bool ReadSaveFile(const std::string& fileName, const std::string& requiredKey, std::string& text) {
  // One required key is the simple case of the test for a whole file: finding it is enough, and
  // its value is dropped.
  return ReadSaveFile(
      fileName,
      [&requiredKey](const DescDocument& document) {
        std::string value;
        return document.GetString(requiredKey, value);
      },
      text);
}

bool ReadSaveFile(const std::string& fileName, const std::function<bool(const DescDocument&)>& isWhole,
                  std::string& text) {
  text.clear();
  FileNode* file = FileSystemInstance.FindSaveFile(fileName);
  // No file is not a failure: the text stays empty and the owner may go on saving.
  if (!file) return true;
  if (file->ReadText(text, true) && isWhole(DescDocument(text))) return true;
  return KeepUnreadableFileAside(*file);
}

bool WriteWideSaveFile(const std::string& fileName, const std::u16string& text) {
  return HasUserFolder(fileName) && FileSystemInstance.UserRoot.WriteWideTextFile(fileName, text);
}

bool WriteWideSaveFile(const std::string& fileName, const WideDescWriter& writer) {
  return ReadsBack(fileName, writer) && WriteWideSaveFile(fileName, writer.Text());
}

bool ReadWideSaveFile(const std::string& fileName, const std::string& requiredTag, std::u16string& text) {
  text.clear();
  FileNode* file = FileSystemInstance.FindSaveFile(fileName);
  if (!file) return true;
  if (file->ReadWideText(text, true) && HasBlock(WideDescDocument(text), requiredTag)) return true;
  // A text that decoded but lacks the tag must not reach the caller, since a successful move
  // returns true just as a good read does.
  text.clear();
  return KeepUnreadableFileAside(*file);
}
