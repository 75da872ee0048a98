/*
 * Turns a player into a tagged text block and back, with the request timers as blocks nested
 * inside the player's own. Writing and reading share the key names and TimerTag, so a change to
 * one side must be made on the other.
 */
#include "social/players/PlayerBlock.h"

#include <cstdint>

#include "engine/files/DescDocument.h"
#include "engine/files/WideDescDocument.h"
#include "engine/text/StringUtilities.h"
#include "game/state/DescGetters.h"

namespace {

const std::string TimerTag = "<GameRequestTimer>";

void WriteTimers(WideDescWriter& writer, const Player& player) {
  for (const GameRequestTimer& timer : player.RequestTimers) {
    WideDescWriter block;
    writer.BeginBlock(block, TimerTag);
    block.WriteInt("Type", timer.Type);
    block.WriteInt64("Time", timer.Time.Seconds);
    writer.EndBlock(block);
  }
}

// For the fields Player holds as narrow strings. A missing key leaves value empty, and so the
// result.
std::string NarrowValue(const WideDescDocument& document, const std::string& key) {
  std::u16string value;
  document.GetString(key, value);
  return NarrowString(value);
}

void ReadTimer(const std::u16string& body, Player& player) {
  // A timer holds numbers only, which read the same narrowed.
  DescDocument block(NarrowString(body));
  GameRequestTimer timer;
  block.GetInt("Type", timer.Type);
  std::int64_t seconds = 0;
  GetTimeStamp(block, "Time", seconds);
  timer.Time.Seconds = seconds;
  // The first timer of a kind wins, which keeps the one-per-kind rule that FindRequestTimer relies
  // on: two blocks of Type 1 leave the earlier Time. A block without a Type counts as kind 0.
  if (!player.FindRequestTimer(timer.Type)) player.RequestTimers.push_back(timer);
}

}  // namespace

void WritePlayerBlock(WideDescWriter& writer, const std::string& tag, const Player& player) {
  WideDescWriter block;
  writer.BeginBlock(block, tag);
  block.WriteNarrowString("Id", player.Id);
  block.WriteString("FirstName", player.FirstName);
  block.WriteString("LastName", player.LastName);
  block.WriteNarrowString("CurrentLevel", player.CurrentLevel);
  // Goes to the player's block before it is ended, so that the timers land inside it, where
  // ReadPlayerBlock looks for them.
  WriteTimers(block, player);
  writer.EndBlock(block);
}

std::unique_ptr<Player> ReadPlayerBlock(const std::u16string& body) {
  WideDescDocument document(body);
  auto player = std::make_unique<Player>();
  player->Id = NarrowValue(document, "Id");
  document.GetString("FirstName", player->FirstName);
  document.GetString("LastName", player->LastName);
  player->CurrentLevel = NarrowValue(document, "CurrentLevel");
  for (const WideTextPair& block : document.Blocks) {
    if (block.First == TimerTag) ReadTimer(block.Second, *player);
  }
  return player;
}
