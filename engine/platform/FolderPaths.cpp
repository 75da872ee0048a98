/*
 * Builds the data and user folder paths anew at each call, from the working folder and the
 * environment; only the user folder is created on disk.
 */
#include "engine/platform/FolderPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/platform/DebugLog.h"

namespace {

std::string XdgDataHome() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (!home || home[0] == '\0') {
    // Without a usable HOME the password database names the home folder; with no entry there the
    // path becomes /.local/share.
    const passwd* user = getpwuid(getuid());
    home = user ? user->pw_dir : "";
  }
  return std::string(home) + "/.local/share";
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  // The error_code overload reports a failure instead of throwing; a folder that already exists is
  // no error.
  std::filesystem::create_directories(path, error);
  if (error) DebugLog("Folders: can't create %s: %s\n", path.c_str(), error.message().c_str());
}

}  // namespace

std::string GetDataFolderPath() {
  std::error_code error;
  std::string working = std::filesystem::current_path(error).string();
  return working + "/data";
}

std::string GetUserFolderPath() {
  std::string path = XdgDataHome() + "/Brightwerk";
  CreateFolder(path);
  path += "/GlowstoneTrek";
  CreateFolder(path);
  return path;
}
