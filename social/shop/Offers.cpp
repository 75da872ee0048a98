#include "social/shop/Offers.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/DescGetters.h"
#include "game/state/GameTimer.h"
#include "game/state/SaturatedInt.h"
#include "game/state/SettingsFile.h"
#include "social/SocialServices.h"

namespace {

// Offer i starts: event 57 + i.
constexpr int OfferStartedEvent = 57;
constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t SecondsPerHour = 3600;

std::int64_t Now() { return UnixTimeNow().Seconds; }

// Older saves wrote the indexes unsigned, "no offer" as 4294967295: an index that is no int, or
// is negative, names no offer and reads as NoOffer, which is saved as -1 from then on.
void ReadOfferIndex(const DescDocument& block, const std::string& key, int& index) {
  std::int64_t read = 0;
  if (!GetInt64(block, key, read)) return;
  index = read >= 0 && read <= std::numeric_limits<int>::max() ? static_cast<int>(read) : Offers::NoOffer;
}

// Element i of the list, 0 past its end.
int ValueAt(const std::vector<int>& values, std::size_t i) { return i < values.size() ? values[i] : 0; }

}  // namespace

void Offers::Read(const DescDocument& block) {
  ReadOfferIndex(block, "OfferIdx", OfferIdx);
  block.GetInt("Level", Level);
  GetIntInRange(block, "CurrentAttemptsNum", 0, std::numeric_limits<int>::max(), CurrentAttemptsNum);
  ReadOfferIndex(block, "CurrentOffer", CurrentOffer);
  GetTimeStamp(block, "CurrentOfferStartTime", CurrentOfferStartTime);
  GetTimeStamp(block, "CooldownStartTime", CooldownStartTime);
}

void Offers::Write(DescWriter& writer) const {
  writer.WriteInt("OfferIdx", OfferIdx);
  writer.WriteInt("Level", Level);
  writer.WriteInt("CurrentAttemptsNum", CurrentAttemptsNum);
  writer.WriteInt("CurrentOffer", CurrentOffer);
  writer.WriteInt64("CurrentOfferStartTime", CurrentOfferStartTime);
  writer.WriteInt64("CooldownStartTime", CooldownStartTime);
}

bool Offers::IsRunning() const { return static_cast<unsigned>(CurrentOffer) < List.size(); }

bool Offers::IsCoolingDown() const { return CooldownStartTime > 0; }

const Offer* Offers::RunningOffer() const { return IsRunning() ? &List[static_cast<std::size_t>(CurrentOffer)] : nullptr; }

const Offer* Offers::NextOffer() const {
  return static_cast<unsigned>(OfferIdx) < List.size() ? &List[static_cast<std::size_t>(OfferIdx)] : nullptr;
}

std::int64_t Offers::TimeLeft() const {
  const Offer* running = RunningOffer();
  if (!running) return 0;
  return std::max<std::int64_t>(0, SaturatedSubtract(SaturatedAdd(running->OfferTime, CurrentOfferStartTime), Now()));
}

void Offers::EndRunningOffer() {
  AppliedOffer = NoOffer;
  CurrentOffer = NoOffer;
  CurrentOfferStartTime = 0;
  CurrentAttemptsNum = 0;
}

void Offers::Update() {
  if (List.empty()) return;
  StartNoLaterThanNow();
  if (IsRunning()) {
    if (TimeLeft() > 0) return;
    EndRunningOffer();
    CooldownStartTime = Now();
    SaveSettings();
    return;
  }
  if (!IsCoolingDown()) return;
  // The pause is the one of the offer to start next.
  const Offer* next = NextOffer();
  if (next && SaturatedSubtract(SaturatedAdd(next->CooldownTime, CooldownStartTime), Now()) > 0) return;
  CooldownStartTime = 0;
  SaveSettings();
}

void Offers::StartNoLaterThanNow() {
  // A start later than now was stamped before the wall clock was set back, or by a clock that ran
  // ahead: left so, the offer or the pause would last until the clock caught up with it.
  std::int64_t now = Now();
  bool moved = false;
  for (std::int64_t* start : {&CurrentOfferStartTime, &CooldownStartTime}) {
    if (*start <= now) continue;
    *start = now;
    moved = true;
  }
  if (moved) SaveSettings();
}

void Offers::OnLevelAttempt(int level) {
  if (List.empty() || level < Level) return;
  Level = level;
  if (!IsRunning() && !IsCoolingDown()) CurrentAttemptsNum = SaturatedInt(static_cast<std::int64_t>(CurrentAttemptsNum) + 1);
  SaveSettings();
}

void Offers::OnLevelNotWon(int level) {
  if (List.empty() || level < Level || IsCoolingDown() || IsRunning()) return;
  TryStart(level);
}

void Offers::TryStart(int level) {
  const Offer* next = NextOffer();
  if (!next || CurrentAttemptsNum < next->FailsNum) return;
  CurrentOffer = OfferIdx;
  CurrentOfferStartTime = Now();
  SaveSettings();
  LogAnalyticsEvent(OfferStartedEvent + CurrentOffer, level, 0);
}

void Offers::OnLevelWon(int level) {
  if (List.empty() || level < Level) return;
  // A win ends the offer at once, without a pause.
  EndRunningOffer();
  SaveSettings();
}

bool Offers::MatchesPricePoint(int position) const {
  const Offer* running = RunningOffer();
  if (!running) return false;
  bool last = static_cast<std::size_t>(CurrentOffer) + 1 == List.size();
  return last ? position >= running->PricePoint : position == running->PricePoint;
}

void LoadOffers(const std::string& fileName) {
  OffersInstance.List.clear();
  std::string text;
  if (!FileSystemInstance.ReadTextFile(fileName, text, true)) return;
  DescDocument document(std::move(text));
  std::vector<int> failsNum, offerTime, cooldownTime, bonusGold, bonusBooster, pricePoint;
  if (!document.GetIntList("FailsNum", failsNum)) return;
  document.GetIntList("OfferTime", offerTime);
  document.GetIntList("CooldownTime", cooldownTime);
  document.GetIntList("BonusGoldPctg", bonusGold);
  document.GetIntList("BonusBooster", bonusBooster);
  document.GetIntList("PricePoint", pricePoint);
  for (std::size_t i = 0; i < failsNum.size(); ++i) {
    OffersInstance.List.push_back({failsNum[i], ValueAt(offerTime, i) * SecondsPerMinute,
                                   ValueAt(cooldownTime, i) * SecondsPerHour, ValueAt(bonusGold, i),
                                   ValueAt(bonusBooster, i), ValueAt(pricePoint, i)});
  }
}
