#pragma once

#include <string>

class DescDocument;

constexpr const char* SettingsFileName = "settings.txt";

// "settings.txt" in the per-user folder, scrambled. Reading a file that exists but cannot be read
// keeps it aside under another name first, so that the defaults saved next never replace it.
void LoadSettings();
void SaveSettings();
void ReadSettings(const std::string& fileName);
// False when the file could not be written; the state in memory stays the truth either way.
bool WriteSettings(const std::string& fileName);
// The file's text, in the order the file keeps.
std::string SettingsText();
// Takes every value, timer and block of a settings text.
void ReadSettingsDocument(const DescDocument& document);
