#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

// Sets an environment variable for the scope's life (a null value unsets it; without overwrite a
// value already set stays) and puts the old value back at the end.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value, bool overwrite = true) : Name(name) {
    if (const char* old = getenv(name)) Old = old;
    if (!value) {
      unsetenv(name);
    } else {
      setenv(name, value, overwrite ? 1 : 0);
    }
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
