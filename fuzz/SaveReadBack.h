#pragma once

#include <functional>
#include <string>

// A save must read back as it was written: the game saves what it read, the save is read into a
// fresh game and saved again, and both files must be the same. A save that does not read back
// loses or changes what the player had at the next start. On a difference both files are
// written to standard error and the program aborts, so the fuzzer keeps the input. A first save
// that left no file has nothing to compare.
void CheckSaveReadsBack(const std::string& fileName, const std::function<void()>& load,
                        const std::function<void()>& save);
