/*
 * Turns a chain's length and score into praise keys, then picks one and localizes it. Each
 * threshold list adds at most one key, so a chain yields from zero to two.
 */
#include "game/state/PraiseText.h"

#include "engine/EngineServices.h"

namespace {

struct Threshold {
  int AtLeast;
  const char* Key;
};

// Highest first: the first threshold reached gives the key.
constexpr Threshold LengthPraise[] = {{12, "wow_chain_12"}, {10, "wow_chain_10"}, {8, "wow_chain_8"}};
constexpr Threshold ScorePraise[] = {
    {4600, "wow_score_4600"}, {3400, "wow_score_3400"}, {2600, "wow_score_2600"}, {2000, "wow_score_2000"},
    {1500, "wow_score_1500"}, {1100, "wow_score_1100"}, {800, "wow_score_800"},
};

template <std::size_t Count>
void AddFirstReached(const Threshold (&thresholds)[Count], int value, std::vector<std::string>& keys) {
  for (const Threshold& threshold : thresholds) {
    // Relies on the descending order of the list: a score of 1600 fails 4600 down to 2000, reaches
    // 1500 and adds only that key.
    if (value >= threshold.AtLeast) {
      keys.push_back(threshold.Key);
      return;
    }
  }
}

}  // namespace

std::vector<std::string> PraiseTextKeys(int chainLength, int chainScore) {
  std::vector<std::string> keys;
  AddFirstReached(LengthPraise, chainLength, keys);
  AddFirstReached(ScorePraise, chainScore, keys);
  return keys;
}

bool PickPraiseKey(int chainLength, int chainScore, std::string& key) {
  std::vector<std::string> keys = PraiseTextKeys(chainLength, chainScore);
  if (keys.empty()) return false;
  // The return above keeps the divisor from being zero. Length 10 with score 900 gives two keys,
  // so the remainder chooses between wow_chain_10 and wow_score_800.
  key = keys[GameRandom.Next() % static_cast<int>(keys.size())];
  return true;
}

bool PickPraiseText(int chainLength, int chainScore, std::u16string& text) {
  std::string key;
  if (!PickPraiseKey(chainLength, chainScore, key)) return false;
  text = LocalizationInstance.GetText(key);
  return true;
}
