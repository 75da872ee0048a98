#pragma once

#include <string>
#include <vector>

// The praise a scored chain earns: at most one text key for its length ("wow_chain_8", "_10",
// "_12") and one for its score (the highest of "wow_score_800" .. "wow_score_4600" reached).
std::vector<std::string> PraiseTextKeys(int chainLength, int chainScore);
// One of those keys at random; false, with key unchanged and no random draw, when the chain earns
// none.
bool PickPraiseKey(int chainLength, int chainScore, std::string& key);
// The localized text of such a key; false, with text unchanged, when the chain earns none.
bool PickPraiseText(int chainLength, int chainScore, std::u16string& text);
