#pragma once

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

extern char** environ;

// The environment a test starts the game program with: this process's own, less the per-user folder
// and the game's test switches, plus the given "NAME=value" variables, which replace any of their
// names.
inline std::vector<std::string> GameProgramEnvironment(const std::vector<std::string>& variables) {
  auto name = [](const std::string& variable) { return variable.substr(0, variable.find('=')); };
  std::set<std::string> replaced;
  for (const std::string& variable : variables) replaced.insert(name(variable));
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    std::string variable = *entry;
    bool ours = variable.rfind("XDG_DATA_HOME=", 0) == 0 || variable.rfind("GLOWSTONETREK_", 0) == 0;
    if (!ours && !replaced.count(name(variable))) environment.push_back(variable);
  }
  environment.insert(environment.end(), variables.begin(), variables.end());
  return environment;
}

// Starts the program as a player does, from the folder that holds the runtime data folder, with
// that environment and its standard error going to the file. The child's id; -1 when it could not
// be started.
inline pid_t StartGameProgram(const std::string& program, std::vector<std::string> environment,
                              const std::string& errorsFile) {
  std::vector<char*> variables;
  for (std::string& variable : environment) variables.push_back(variable.data());
  variables.push_back(nullptr);
  std::string runFolder = std::filesystem::path(GLOWSTONETREK_RUN_DATA_DIR).parent_path().string();
  std::string path = program;
  pid_t child = fork();
  if (child == 0) {
    int errors = open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    if (chdir(runFolder.c_str()) != 0) _exit(126);
    char* arguments[] = {path.data(), nullptr};
    execve(path.c_str(), arguments, variables.data());
    _exit(127);
  }
  return child;
}
