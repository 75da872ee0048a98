/*
 * Keeps the player records in two vectors sorted by id, Friends and OtherPlayers, with User
 * pointing at a record that Friends owns. Records from the file, from a login and from outside
 * callers all go through AddPlayer, which rejects invalid ids, settles duplicates and cleans the
 * text before a record is inserted. Loading turns tagged blocks into records and falls back to the
 * offline player; saving writes the user and then the other Friends. Login and logout swap the
 * user and carry level progress across, so the order of their steps matters.
 */
#include "social/players/PlayerRegistry.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/files/WideDescDocument.h"
#include "engine/files/WritableDescValue.h"
#include "engine/files/WideDescWriter.h"
#include "engine/platform/DebugLog.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "game/state/Resources.h"
#include "game/state/SaveFiles.h"
#include "social/SocialServices.h"
#include "social/json/JsonReply.h"
#include "social/players/PlayerBlock.h"
#include "social/requests/RequestKindNames.h"

namespace {

using PlayerList = std::vector<std::unique_ptr<Player>>;

const std::string UserTag = "<UserPlayer>";
const std::string PlayerTag = "<Player>";
constexpr const char* PlayerNameKey = "player";

// For the const and the changeable list alike.
template <typename List>
auto LowerBound(List& players, const std::string& id) {
  // Gives the first place whose id is not less than the key, which serves both lookup and
  // insertion. The list must already be sorted by the same string comparison: "10" stands before
  // "9".
  return std::lower_bound(players.begin(), players.end(), id,
                          [](const std::unique_ptr<Player>& player, const std::string& key) { return player->Id < key; });
}

// The search lands on a neighbour when the id is absent ("b" among "a" and "c" gives "c"), hence
// the test for equality.
Player* Find(const PlayerList& players, const std::string& id) {
  auto found = LowerBound(players, id);
  return found != players.end() && (*found)->Id == id ? found->get() : nullptr;
}

// The caller must have ruled out a record with the same id. The returned pointer survives later
// insertions, because the vector shifts the owning pointers and not the players themselves.
Player* InsertSorted(PlayerList& players, std::unique_ptr<Player> player) {
  auto place = LowerBound(players, player->Id);
  return players.insert(place, std::move(player))->get();
}

// Names come from the social networks' replies and, like the level, from the file: whatever of
// them "players.txt" could not give back is cleaned away before the record is kept.
void CleanName(const Player& player, const char* field, std::u16string& name) {
  // The name is changed in place, so the log needs this copy of what was given.
  std::u16string given = name;
  if (!MakeWritableDescValue(name)) return;
  DebugLog("PlayerRegistry: the %s \"%s\" of %s is kept as \"%s\"\n", field, WideToUtf8(given).c_str(),
           player.Id.c_str(), WideToUtf8(name).c_str());
}

void CleanForSaving(Player& player) {
  CleanName(player, "first name", player.FirstName);
  CleanName(player, "last name", player.LastName);
  std::string level = player.CurrentLevel;
  if (!MakeWritableDescValue(player.CurrentLevel)) return;
  DebugLog("PlayerRegistry: the level \"%s\" of %s is kept as \"%s\"\n", level.c_str(), player.Id.c_str(),
           player.CurrentLevel.c_str());
}

std::unique_ptr<Player> NewPlayer(const std::string& id, const std::u16string& firstName,
                                  const std::u16string& lastName) {
  auto player = std::make_unique<Player>();
  player->Id = id;
  player->FirstName = firstName;
  player->LastName = lastName;
  return player;
}

}  // namespace

void PlayerRegistry::LoadPlayersFrom(const std::string& fileName) {
  std::u16string text;
  // Nothing here sets the flag back, so a later load that succeeds does not allow saving again.
  if (!ReadWideSaveFile(fileName, UserTag, text)) SavingRefused = true;
  ReadPlayers(text);
  if (!User) {
    MakeUser(AddPlayer(NewPlayer(Player::OfflinePlayerId, LocalizationInstance.GetText(PlayerNameKey), u""), true));
  }
}

void PlayerRegistry::ReadPlayers(const std::u16string& text) {
  WideDescDocument document(text);
  for (const WideTextPair& block : document.Blocks) {
    if (block.First == UserTag) {
      // A rejected block gives null and leaves the user as it was. With several user blocks the
      // last one wins, and the earlier ones stay as ordinary friends.
      if (Player* user = AddPlayer(ReadPlayerBlock(block.Second), true)) MakeUser(user);
    } else if (block.First == PlayerTag) {
      AddPlayer(ReadPlayerBlock(block.Second), true);
    }
  }
}

// The player must not be null and must be in Friends, since saving and merging look there. The old
// user's flag is cleared first, so that two records never both count as the user.
void PlayerRegistry::MakeUser(Player* player) {
  if (User && User != player) User->IsUser = false;
  User = player;
  User->IsUser = true;
}

bool PlayerRegistry::SavePlayersTo(const std::string& fileName) const {
  // Writing now would replace a file whose contents were never taken in.
  if (SavingRefused) return false;
  return WriteWideSaveFile(fileName, PlayersWriter());
}

std::u16string PlayerRegistry::PlayersText() const { return PlayersWriter().Text(); }

WideDescWriter PlayerRegistry::PlayersWriter() const {
  WideDescWriter writer;
  if (User) WritePlayerBlock(writer, UserTag, *User);
  for (const auto& player : Friends) {
    // The user is in Friends too and has already been written under its own tag.
    if (player.get() != User) WritePlayerBlock(writer, PlayerTag, *player);
  }
  return writer;
}

Player* PlayerRegistry::AddPlayer(std::unique_ptr<Player> record, bool playing) {
  if (!record || !IsValidPlayerId(record->Id)) {
    DebugLog("PlayerRegistry: a player without a valid id is not registered\n");
    return nullptr;
  }
  // A playing friend is never moved back: even with playing false, the record in Friends is
  // returned and the new one dropped.
  if (Player* known = FindFriend(record->Id)) return known;
  CleanForSaving(*record);
  auto other = LowerBound(OtherPlayers, record->Id);
  bool knownOther = other != OtherPlayers.end() && (*other)->Id == record->Id;
  if (!playing) return knownOther ? other->get() : InsertSorted(OtherPlayers, std::move(record));
  // The old record replaces the new one, so the new names are lost but pointers to the old record
  // stay good. The move leaves an empty slot in OtherPlayers, which must be erased before another
  // search reads its id.
  if (knownOther) {
    record = std::move(*other);
    OtherPlayers.erase(other);
  }
  return InsertSorted(Friends, std::move(record));
}

Player* PlayerRegistry::FindFriend(const std::string& id) const { return Find(Friends, id); }

Player* PlayerRegistry::FindOtherPlayer(const std::string& id) const { return Find(OtherPlayers, id); }

std::string PlayerRegistry::UserId() const { return User ? User->Id : Player::OfflinePlayerId; }

bool PlayerRegistry::IsUserLoggedIn() const {
  std::string id = UserId();
  return !id.empty() && id != Player::OfflinePlayerId;
}

std::u16string PlayerRegistry::GetUserFirstName() const {
  return User ? User->FirstName : LocalizationInstance.GetText(PlayerNameKey);
}

void PlayerRegistry::LoginUser(const std::string& id, const std::u16string& firstName,
                               const std::u16string& lastName) {
  // A failed or refused profile reply carries no id: logging that in would merge the offline
  // progress into nobody.
  if (!IsValidPlayerId(id)) {
    DebugLog("PlayerRegistry: a login without a valid user id is ignored\n");
    return;
  }
  // Must be read before MakeUser changes the answer. Having no user counts as offline as well.
  bool wasOffline = UserId() == Player::OfflinePlayerId;
  MakeUser(AddPlayer(NewPlayer(id, firstName, lastName), true));
  // Logging in the offline player, as LogOutUser does, is not a login in this sense and merges
  // nothing.
  if (wasOffline && IsUserLoggedIn()) MergeOfflineUser();
}

void PlayerRegistry::MergeOfflineUser() {
  Player* offline = FindFriend(Player::OfflinePlayerId);
  if (!offline || offline == User) return;
  // Comes before the erase, which destroys the record that the level is read from.
  UpdatePlayerLevel(UserId(), offline->CurrentLevel);
  // No check for a match is needed: FindFriend has found the record and Friends has not changed
  // since.
  Friends.erase(LowerBound(Friends, Player::OfflinePlayerId));
  // UpdatePlayerLevel may have saved already, but with the offline record still among Friends.
  SavePlayersTo(FileName);
}

void PlayerRegistry::LogOutUser() {
  // The picture is found through User and the level is copied from it, so both steps must precede
  // ClearPlayers, which destroys the record.
  ForgetUserPicture();
  std::string level = User ? User->CurrentLevel : std::string();
  ClearPlayers();
  LoginUser(Player::OfflinePlayerId, LocalizationInstance.GetText(PlayerNameKey), u"");
  User->RaiseCurrentLevel(level);
  SavePlayersTo(FileName);
}

void PlayerRegistry::ForgetUserPicture() {
  if (!User) return;
  Texture* avatar = User->Avatar ? User->Avatar : TextureManagerInstance.FindTexture(AvatarFileName(User->Id));
  // A picture inside an atlas is held by the atlas image.
  if (avatar) TextureManagerInstance.DeleteTextureIfUploaded(avatar->Source());
}

void PlayerRegistry::UpdatePlayerLevel(const std::string& playerId, const std::string& levelFileName) {
  Player* player = FindFriend(playerId);
  if (!player) return;
  bool changed = player->RaiseCurrentLevel(levelFileName);
  if (player == User) {
    // The call stands before the "||" so that it runs even when the first raise already changed
    // the level.
    changed = player->RaiseCurrentLevel(LevelFileName(LevelPacks.LastOpenedLevel())) || changed;
    // Set even when neither call raised the level.
    UserLevelChanged = true;
  }
  if (changed) SavePlayersTo(FileName);
}

void PlayerRegistry::RestartRequestTimers(const std::vector<std::string>& playerIds, int kind) {
  bool restarted = false;
  for (const std::string& id : playerIds) {
    Player* player = FindFriend(id);
    if (!player) continue;
    player->RestartRequestTimer(kind);
    restarted = true;
  }
  // One save covers the whole list instead of one for each id.
  if (restarted) SavePlayersTo(FileName);
}

bool PlayerRegistry::CanSendGameRequest(const std::string& playerId, const std::string& kindName) {
  Player* player = FindFriend(playerId);
  if (!player) player = FindOtherPlayer(playerId);
  if (!player) return false;
  int kind = RequestKindIndex(kindName);
  GameRequestTimer* timer = player->FindRequestTimer(kind);
  // Without a timer of this kind there is no cooldown to wait for.
  if (!timer) return true;
  bool energyFull = GetResource(EnergyResource) >= GameplaySettings.EnergyMaxValue;
  return timer->HasElapsed(GameplaySettings.RequestCooldownSeconds(kind, energyFull));
}

void PlayerRegistry::ListRandomOtherPlayers(std::vector<std::string>& out) const {
  out.clear();
  for (const auto& player : OtherPlayers) out.push_back(player->Id);
  // Shuffling before the cut makes the choice random; otherwise the lowest ids would be picked. Of
  // 25 players 10 remain, of 4 all 4.
  GameRandom.Shuffle(out.begin(), out.end());
  if (out.size() > RandomOtherPlayersLimit) out.resize(RandomOtherPlayersLimit);
}

void PlayerRegistry::ApplyFacebookScores(const std::string& json) {
  JsonReply reply(json);
  JsonField data = reply.Root().Member("data");
  for (unsigned i = 0; i < data.Size(); ++i) {
    JsonField entry = data.Element(i);
    std::string userId;
    entry.Member("user").Member("id").GetString(userId);
    Player* player = FindFriend(userId);
    if (!player) continue;
    // Zeroed first, so an entry without a readable score does not keep the old one. Friends whom
    // the reply leaves out keep theirs.
    player->Score = 0;
    entry.Member("score").GetInt(player->Score);
  }
}

void PlayerRegistry::ClearPlayers() {
  // User points into Friends and must not outlive its record. SavingRefused is left alone, so a
  // refusal also holds after a logout.
  User = nullptr;
  Friends.clear();
  OtherPlayers.clear();
  UserLevelChanged = false;
}

void LoadPlayers() { PlayerRegistryInstance.LoadPlayersFrom(PlayerRegistry::FileName); }

void SavePlayers() { PlayerRegistryInstance.SavePlayersTo(PlayerRegistry::FileName); }
