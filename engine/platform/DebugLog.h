#pragma once

// Writes one formatted line to the debug output (standard error). The format is always a literal of
// ours; outside text goes in through "%s". Texts longer than 1023 characters are cut.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
