/*
 * Turns a list of input files and folders into the data folder the game runs from, and decodes
 * save files for reading. BuildDataFolder gathers the sources, sets up the rules, drops omitted
 * sources, checks the names, then converts and writes file by file, and deletes stale files last.
 * The order matters: the rules read their naming files from the full list, and deletion must wait
 * until the writes have succeeded.
 */
#include "tools/databuild/DataBuild.h"

#include <utf8.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>

#include "engine/files/FileSystem.h"
#include "engine/files/Scrambler.h"
#include "engine/files/TextDecoding.h"
#include "engine/text/StringUtilities.h"
#include "tools/databuild/DataFileRules.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char16_t ByteOrderMark = 0xFEFF;

bool ReadBytes(const fs::path& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool WriteBytes(const fs::path& path, const std::string& bytes) {
  // A folder that can't be made shows up as a failed open below, so its own error is not needed.
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  // Closing flushes the buffer, so a full disk is still caught by the check that follows.
  file.close();
  return !file.fail();
}

std::string BareName(const std::string& relative) { return fs::path(relative).filename().string(); }

// Sources in the repository are UTF-8 (a UTF-8 mark is dropped); the game reads UTF-16.
bool ToWideTextFile(const DataSource& source, std::string& bytes, std::string& error) {
  if (bytes.starts_with(Utf8ByteOrderMark)) bytes.erase(0, 3);
  if (!utf8::is_valid(bytes.begin(), bytes.end())) {
    error = source.Path + " is not UTF-8 text";
    return false;
  }
  std::u16string units = ByteOrderMark + Utf8ToWide(bytes);
  bytes.clear();
  // Low byte first: the mark FEFF comes out as FF FE, and "A" (0041) as 41 00.
  for (char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return true;
}

// Appends to what earlier inputs gave. An error while opening or advancing ends the walk and fails
// the call, so a partly read folder doesn't pass for a whole one. Relative is written with "/",
// the form RemoveStaleFiles looks names up in.
bool GatherFolder(const fs::path& folder, std::vector<DataSource>& sources, std::string& error) {
  std::error_code failure;
  for (fs::recursive_directory_iterator entry(folder, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    if (entry->is_regular_file()) {
      sources.push_back({entry->path().string(), entry->path().lexically_relative(folder).generic_string()});
    }
  }
  if (failure) error = "can't read " + folder.string() + ": " + failure.message();
  return !failure;
}

// Compares whole path components, not characters: /a/data overlaps /a/data/out, since the first
// path runs out with its parts all matched, but /a/data and /a/database differ in their last part.
bool Overlaps(const fs::path& a, const fs::path& b) {
  auto [aEnd, bEnd] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return aEnd == a.end() || bEnd == b.end();
}

// An input folder inside the output would lose its files to RemoveStaleFiles, and an output inside
// an input would be gathered as a source by the next build. Only the input is resolved here, so
// output must come in canonical form.
bool CheckOutputFolder(const std::vector<std::string>& inputs, const fs::path& output, std::string& error) {
  for (const std::string& input : inputs) {
    if (fs::is_directory(input) && Overlaps(fs::weakly_canonical(input), output)) {
      error = "the output folder " + output.string() + " overlaps the input " + input;
      return false;
    }
  }
  return true;
}

// Has to run after the omitted sources are dropped: two "notes.md" in different folders do no
// harm, two level files of one name do.
bool CheckBareNamesUnique(const std::vector<DataSource>& sources, std::string& error) {
  std::map<std::string, std::string> seen;
  for (const DataSource& source : sources) {
    auto [at, added] = seen.emplace(FileNameKey(BareName(source.Relative)), source.Relative);
    if (added) continue;
    error = "two data files share the name of " + source.Relative + " and " + at->second +
            "; the game finds files by name alone and would see only one";
    return false;
  }
  return true;
}

bool BuildFile(const DataSource& source, DataTreatment treatment, std::string& bytes, std::string& error) {
  if (!ReadBytes(source.Path, bytes)) {
    error = "can't read " + source.Path;
    return false;
  }
  if (treatment == DataTreatment::Scramble) ScrambleText(bytes);
  if (treatment == DataTreatment::WideText) return ToWideTextFile(source, bytes, error);
  return true;
}

void RemoveStaleFiles(const fs::path& output, const std::set<std::string>& produced) {
  std::error_code failure;
  // Collected first and deleted afterwards, so that the deletions don't disturb the walk. Folders
  // stay, even when emptied.
  std::vector<fs::path> stale;
  for (fs::recursive_directory_iterator entry(output, failure), end; !failure && entry != end;
       entry.increment(failure)) {
    if (!entry->is_directory() && !produced.contains(entry->path().lexically_relative(output).generic_string())) {
      stale.push_back(entry->path());
    }
  }
  for (const fs::path& path : stale) fs::remove(path, failure);
}

}  // namespace

bool GatherDataSources(const std::vector<std::string>& inputs, std::vector<DataSource>& sources, std::string& error) {
  sources.clear();
  for (const std::string& input : inputs) {
    if (fs::is_directory(input)) {
      if (!GatherFolder(input, sources, error)) return false;
    } else if (fs::is_regular_file(input)) {
      sources.push_back({input, fs::path(input).filename().string()});
    } else {
      error = "no data input " + input;
      return false;
    }
  }
  // Puts equal destinations side by side for adjacent_find, and makes the build order independent
  // of how the file system lists a folder.
  std::sort(sources.begin(), sources.end(),
            [](const DataSource& a, const DataSource& b) { return a.Relative < b.Relative; });
  auto twin = std::adjacent_find(sources.begin(), sources.end(),
                                 [](const DataSource& a, const DataSource& b) { return a.Relative == b.Relative; });
  if (twin == sources.end()) return true;
  error = "both " + twin->Path + " and " + std::next(twin)->Path + " would become " + twin->Relative;
  return false;
}

bool BuildDataFolder(const std::vector<std::string>& inputs, const std::string& output, std::string& error) {
  const fs::path outputFolder = fs::weakly_canonical(output);
  std::vector<DataSource> sources;
  if (!CheckOutputFolder(inputs, outputFolder, error) || !GatherDataSources(inputs, sources, error)) return false;

  // Called only while the rules are constructed, when sources still holds everything. A file that
  // can't be read here is read again by BuildFile, which reports the failure.
  DataFileRules rules([&sources](const std::string& bareName) {
    std::string text;
    for (const DataSource& source : sources) {
      if (FileNameKey(BareName(source.Relative)) == FileNameKey(bareName)) ReadBytes(source.Path, text);
    }
    return text;
  });
  std::erase_if(sources, [&rules](const DataSource& source) {
    return rules.TreatmentOf(BareName(source.Relative)) == DataTreatment::Omit;
  });
  if (!CheckBareNamesUnique(sources, error)) return false;

  std::set<std::string> produced;
  for (const DataSource& source : sources) {
    std::string bytes;
    if (!BuildFile(source, rules.TreatmentOf(BareName(source.Relative)), bytes, error)) return false;
    if (!WriteBytes(outputFolder / source.Relative, bytes)) {
      error = "can't write " + (outputFolder / source.Relative).string();
      return false;
    }
    produced.insert(source.Relative);
  }
  // Reached only when the writes have all succeeded, so a failed build may leave new files behind
  // but deletes none.
  RemoveStaleFiles(outputFolder, produced);
  return true;
}

bool UnscrambleSaveFile(const std::string& path, std::string& readable, std::string& error) {
  std::string bytes;
  if (!ReadBytes(path, bytes)) {
    error = "can't read " + path;
    return false;
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  // The mark may have either byte order. A file without one, an empty file included, is decoded as
  // narrow text.
  bool wide = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  if (!wide) {
    DecodeText(data, bytes.size(), readable, true);
    return true;
  }
  std::u16string text;
  DecodeWideText(data, bytes.size(), text, true);
  readable = WideToUtf8(text);
  return true;
}
