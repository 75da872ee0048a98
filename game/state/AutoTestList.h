#pragma once

#include <string>

// The automatic player's list (AutoTests, AutoTestsEnabled, AutoTestIndex and AutoTestStop in
// GameServices.h), read from a plain descriptor text: "Enabled" and one "<AutoTest>" block per
// test, in file order. A missing file leaves the list empty and disabled. A test whose pack would
// make an unsafe report name is left out, with a log line.
void LoadAutoTests(const std::string& fileName);
void ReadAutoTests(const std::string& text);
