#pragma once

#include <filesystem>
#include <string>

// Makes a folder the working folder for the scope's life.
class ScopedWorkingFolder {
 public:
  explicit ScopedWorkingFolder(const std::string& path) : Previous(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~ScopedWorkingFolder() { std::filesystem::current_path(Previous); }
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

 private:
  std::filesystem::path Previous;
};
