#include "meta/statistics/StatisticsFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "engine/text/StringUtilities.h"
#include "game/state/DescGetters.h"
#include "game/state/SaveFiles.h"
#include "meta/MetaServices.h"

namespace {

const std::string SessionTag = "<SessionStat>";
// Every statistics file this game writes holds it; a file without it was not read right.
const std::string ChainsKey = "Chains";
constexpr int NoSkippedPosition = -1;

// The saved counters in the file's order, handed to a visitor that writes or reads them. A list
// may have one position that is never read back.
template <typename Stats, typename Visitor>
void VisitCounters(Stats& s, Visitor& visit) {
  constexpr int BonusesUnusedSlot = 0;
  constexpr int UncountedAction = 1;
  visit.List(ChainsKey, s.Chains, NoSkippedPosition);
  visit.List("ChainsInARow", s.ChainsInARow, NoSkippedPosition);
  visit.List("Bonuses", s.Bonuses, BonusesUnusedSlot);
  visit.List("BonusesInChain", s.BonusesInChain, NoSkippedPosition);
  visit.List("ScorePerTurn", s.ScorePerTurn, NoSkippedPosition);
  visit.Value("ScorePerLevel", s.ScorePerLevel);
  visit.Value("TotalScore", s.TotalScore);
  visit.List("Obstacles", s.Obstacles, NoSkippedPosition);
  visit.List("InGameActions", s.InGameActions, UncountedAction);
  visit.List("InGameActionsPerLevel", s.InGameActionsPerLevel, UncountedAction);
  visit.List("MoneyEarned", s.MoneyEarned, NoSkippedPosition);
  visit.List("MoneySpent", s.MoneySpent, NoSkippedPosition);
  visit.List("Boosters", s.Boosters, NoSkippedPosition);
  visit.List("BoostersPerLevel", s.BoostersPerLevel, NoSkippedPosition);
  visit.Value("FBConnected", s.FBConnected);
  visit.Value("OutscoredFriends", s.OutscoredFriends);
  visit.List("SentRequests", s.SentRequests, NoSkippedPosition);
  visit.List("AcceptedRequests", s.AcceptedRequests, NoSkippedPosition);
}

struct CounterWriter {
  template <std::size_t N>
  void List(const std::string& key, const std::array<int, N>& values, int) {
    Writer.WriteIntList(key, std::vector<int>(values.begin(), values.end()));
  }
  void Value(const std::string& key, int value) { Writer.WriteInt(key, value); }
  void Value(const std::string& key, std::int64_t value) { Writer.WriteInt64(key, value); }

  DescWriter Writer;
};

// Lists fill the counter from position 0; surplus values are ignored and missing ones keep the
// reset's 0.
struct CounterReader {
  template <std::size_t N>
  void List(const std::string& key, std::array<int, N>& values, int skipped) {
    std::vector<int> read;
    if (!Document.GetIntList(key, read)) return;
    for (std::size_t i = 0; i < std::min(read.size(), N); ++i) {
      if (static_cast<int>(i) != skipped) values[i] = read[i];
    }
  }
  void Value(const std::string& key, int& value) { Document.GetInt(key, value); }
  void Value(const std::string& key, std::int64_t& value) { GetInt64(Document, key, value); }

  const DescDocument& Document;
};

bool HoldsChains(const DescDocument& document) {
  std::string value;
  return document.GetString(ChainsKey, value);
}

// A file of no records holds only white space once its comments are gone; anything else without a
// record was not read right.
bool HoldsSessionsOrNothing(const DescDocument& document) {
  bool holdsASession = std::any_of(document.Blocks.begin(), document.Blocks.end(),
                                   [](const TextPair& block) { return block.First == SessionTag; });
  return holdsASession || std::all_of(document.Text.begin(), document.Text.end(), IsSpace);
}

}  // namespace

void LoadStatistics() {
  ReadStatistics(StatisticsFileName);
  LoadSessions(SessionsFileName);
}

void ReadStatistics(const std::string& fileName) {
  std::string text;
  if (!ReadSaveFile(fileName, HoldsChains, text)) StatisticsInstance.StatisticsSavingRefused = true;
  StatisticsInstance.ResetCounters();
  ReadStatisticsDocument(DescDocument(text), StatisticsInstance);
}

bool WriteStatistics(const std::string& fileName) {
  if (StatisticsInstance.StatisticsSavingRefused) return false;
  return WriteSaveFile(fileName, StatisticsText(StatisticsInstance));
}

void LoadSessions(const std::string& fileName) {
  std::string text;
  if (!ReadSaveFile(fileName, HoldsSessionsOrNothing, text)) StatisticsInstance.SessionsSavingRefused = true;
  DescDocument document(text);
  DescDocument body;
  for (const TextPair& block : document.Blocks) {
    if (block.First != SessionTag) continue;
    body.SetText(block.Second);
    StatisticsInstance.SessionList.emplace_back().Read(body);
  }
}

std::string StatisticsText(const Statistics& statistics) {
  CounterWriter writer;
  VisitCounters(statistics, writer);
  return writer.Writer.Text();
}

void ReadStatisticsDocument(const DescDocument& document, Statistics& statistics) {
  CounterReader reader{document};
  VisitCounters(statistics, reader);
}

DescWriter SessionsWriter(const std::vector<SessionStat>& sessions) {
  DescWriter writer;
  // An empty text is never written, and the records dropped would come back from the old file.
  if (sessions.empty()) writer.WriteComment("No session records.");
  DescWriter block;
  for (const SessionStat& session : sessions) {
    writer.BeginBlock(block, SessionTag);
    session.Write(block);
    writer.EndBlock(block);
  }
  return writer;
}

std::string SessionsText(const std::vector<SessionStat>& sessions) { return SessionsWriter(sessions).Text(); }
