#pragma once

// Sets the file system's language code to the first of "de", "es", "fr", "it", "ja", "ko", "nl",
// "pl", "pt", "ru", "sv" whose "strings_" + code + ".txt" is in the file index and reads as
// non-empty UTF-16 text. With none, the code stays as it was (empty at start: plain files only).
// Runs once, after the game's start has mounted the file system.
void ChooseLanguage();
