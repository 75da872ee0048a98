#pragma once

class DescDocument;

// What a goal pays when it is claimed.
struct Reward {
  int Gold = 0;
  int Coins = 0;

  // "Gold" and "Coins", each when present and not empty.
  void Read(const DescDocument& block);
};
