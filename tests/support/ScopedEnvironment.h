#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value, bool overwrite) : Name(name) {
    if (const char* old = getenv(name)) Old = old;
    setenv(name, value, overwrite ? 1 : 0);
  }
  ~ScopedEnvironment() {
    if (Old) {
      setenv(Name, Old->c_str(), 1);
    } else {
      unsetenv(Name);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* Name;
  std::optional<std::string> Old;
};
