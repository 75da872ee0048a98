#pragma once

#include <functional>
#include <string>

class DescDocument;
class DescWriter;
class WideDescWriter;

// Writes a save file scrambled into the per-user folder, replacing it whole. False when the write
// failed or no per-user folder is mounted yet (nothing is written then).
bool WriteSaveFile(const std::string& fileName, const std::string& text);
// The same for the writer's text. A text holding a value that would read back otherwise is not
// written at all: one line is logged and the file on disk stays as it was.
bool WriteSaveFile(const std::string& fileName, const DescWriter& writer);

// Reads a save file's (scrambled) text from where it is written, the per-user folder itself: a file
// of the name in one of its subfolders or in the data folder is never read, and a missing file
// gives an empty text. A save that exists but cannot be read (one larger than
// FileNode::MaxReadBytes too), or lacks the key every save of it holds, is first moved to the first
// free name "<stem>-unreadable-N.<extension>" beside it, so that the save that follows does not
// replace what the player had. False when such a file could not be moved: the owner must then save
// nothing of that file in this run.
bool ReadSaveFile(const std::string& fileName, const std::string& requiredKey, std::string& text);
// The same for a file whose sign of being whole is not one key: isWhole tells it from the parsed
// text.
bool ReadSaveFile(const std::string& fileName, const std::function<bool(const DescDocument&)>& isWhole,
                  std::string& text);

// The same for a UTF-16 save (always scrambled): written behind its byte-order mark, and readable
// when it decodes and holds a block with requiredTag, which every save of it holds.
bool WriteWideSaveFile(const std::string& fileName, const std::u16string& text);
bool WriteWideSaveFile(const std::string& fileName, const WideDescWriter& writer);
bool ReadWideSaveFile(const std::string& fileName, const std::string& requiredTag, std::u16string& text);
