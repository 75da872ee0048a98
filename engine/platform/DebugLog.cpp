/*
 * Formats each text into a fixed stack buffer and flushes it at once, so it is out before a later
 * crash.
 */
#include "engine/platform/DebugLog.h"

#include <cstdarg>
#include <cstdio>

namespace {
constexpr int DebugLogBufferSize = 1024;
}

void DebugLog(const char* format, ...) {
  char buffer[DebugLogBufferSize];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  std::fputs(buffer, stderr);
  std::fflush(stderr);
}
