#pragma once

#include <string>

#include "engine/EngineServices.h"
#include "engine/files/posix/PosixFileSaveOperations.h"

// The real save calls, except that nothing can be moved aside: an unreadable save must then stay
// as it is.
class NoKeepingAside : public PosixFileSaveOperations {
 public:
  NoKeepingAside() { FileSystemInstance.SetSaveOperations(this); }
  ~NoKeepingAside() override { FileSystemInstance.SetSaveOperations(nullptr); }
  bool Rename(const std::string& from, const std::string& to) override {
    return to.find("-unreadable-") == std::string::npos && PosixFileSaveOperations::Rename(from, to);
  }
};
