#pragma once

#include <string>
#include <vector>

#include "engine/files/DescWriter.h"
#include "game/state/SessionStat.h"

class DescDocument;
class Statistics;

constexpr const char* StatisticsFileName = "statistics.txt";
constexpr const char* SessionsFileName = "sessions.txt";

// "statistics.txt" and "sessions.txt" of `StatisticsInstance`, scrambled in the per-user folder.
// A file that exists but cannot be read is kept aside under another name, and that file is then
// not saved in this run unless keeping it aside worked.

// Both files, at start-up.
void LoadStatistics();
// Every saved counter from the file; a missing file leaves them all 0.
void ReadStatistics(const std::string& fileName);
// False when nothing was written.
bool WriteStatistics(const std::string& fileName);
// Appends the file's session records to the list.
void LoadSessions(const std::string& fileName);

// The counters as the file keeps them, in its order, and back.
std::string StatisticsText(const Statistics& statistics);
void ReadStatisticsDocument(const DescDocument& document, Statistics& statistics);
// One "<SessionStat>" block per record, in list order; with no record, a comment line, so that a
// list emptied by dropping its last record still reaches the file.
DescWriter SessionsWriter(const std::vector<SessionStat>& sessions);
std::string SessionsText(const std::vector<SessionStat>& sessions);
