#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "social/shop/Offer.h"

class DescDocument;
class DescWriter;

// The offer scheduler: an offer starts after enough attempts at the furthest level without a win,
// runs for its time and is followed by a pause. Its state lives in the "<Offers>" block of
// "settings.txt", saved after every change; times are Unix seconds of the game's clock. With no
// offers every operation does nothing. One instance, OffersInstance.
class Offers {
 public:
  static constexpr int NoOffer = -1;

  // The keys of the block body, in their order. Times read are held to 0 .. LatestTimeStamp and
  // the attempts to 0 and above; an index read that is no int or is negative names no offer.
  void Read(const DescDocument& block);
  void Write(DescWriter& writer) const;

  // Every frame: ends a running offer whose time is up, and a pause that is over; an offer or a
  // pause that would start later than now starts now.
  void Update();
  // A level starts, is left won, or is left without a win (level numbers as LevelId::Id).
  void OnLevelAttempt(int level);
  void OnLevelWon(int level);
  void OnLevelNotWon(int level);
  // Seconds the running offer has left; 0 when none runs.
  std::int64_t TimeLeft() const;
  void TryStart(int level);
  // Whether the running offer applies to the gold item at that 1-based position; the last offer
  // of the list applies to its item and every later one.
  bool MatchesPricePoint(int position) const;

  bool IsRunning() const;
  bool IsCoolingDown() const;
  const Offer* RunningOffer() const;

  std::vector<Offer> List;
  int OfferIdx = 0;
  int Level = 0;
  int CurrentAttemptsNum = 0;
  // Any value not below the offer count means none.
  int CurrentOffer = NoOffer;
  std::int64_t CurrentOfferStartTime = 0;
  // 0 when no pause runs.
  std::int64_t CooldownStartTime = 0;
  // The offer the last purchase request matched, for the store to grant its bonus; not saved.
  int AppliedOffer = NoOffer;

 private:
  const Offer* NextOffer() const;
  void EndRunningOffer();
  void StartNoLaterThanNow();
};

// Reads the offer table of the scrambled descriptor file; a missing file or "FailsNum" gives no
// offers. A list shorter than "FailsNum" gives 0 for the offers it lacks.
void LoadOffers(const std::string& fileName);
