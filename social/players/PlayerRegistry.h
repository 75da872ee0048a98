#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/WideDescWriter.h"
#include "social/players/Player.h"

// The user and the user's social-network friends, saved in "players.txt" (UTF-16 descriptor text,
// scrambled, in the per-user folder). Without a social login the user is the offline player. One
// instance, PlayerRegistryInstance; the free LoadPlayers and SavePlayers use it.
class PlayerRegistry {
 public:
  static constexpr const char* FileName = "players.txt";
  static constexpr std::size_t RandomOtherPlayersLimit = 10;

  // Reads the file (a missing one reads as empty) and makes the offline player the user when the
  // file named none. A file that cannot be read is kept aside under another name, and when that
  // fails nothing is saved in this run.
  void LoadPlayersFrom(const std::string& fileName);
  // False when the write failed or was refused; a text holding a value that would read back
  // otherwise is refused whole, and the file stays as it was.
  bool SavePlayersTo(const std::string& fileName) const;
  std::u16string PlayersText() const;

  // Registers a record as a friend who plays or as a friend who does not, and returns the record
  // that stays registered: one already there with the id wins over the new one, and a playing
  // friend known as not playing moves over with its timers and level. Null, with nothing
  // registered, for a record whose id is not a valid player id. A new record's names and level
  // are cleaned of what the file could not give back (logged).
  Player* AddPlayer(std::unique_ptr<Player> record, bool playing);
  // Null when there is none with exactly that id.
  Player* FindFriend(const std::string& id) const;
  Player* FindOtherPlayer(const std::string& id) const;

  // The user's id; OfflinePlayerId when there is no user.
  std::string UserId() const;
  bool IsUserLoggedIn() const;
  // The user's first name; the localized "player" when there is no user.
  std::u16string GetUserFirstName() const;

  // Makes the player with the id the user; the offline player's progress goes over to a first
  // login. Does not save. An id that is not a valid player id logs in no one.
  void LoginUser(const std::string& id, const std::u16string& firstName, const std::u16string& lastName);
  // Gives the offline player's level to the user and removes the offline record; saves.
  void MergeOfflineUser();
  // Back to the offline player alone, keeping the user's level; frees the user's picture; saves.
  void LogOutUser();
  // Raises the friend's level (the user's also to the last opened level); saves when it changed.
  void UpdatePlayerLevel(const std::string& playerId, const std::string& levelFileName);
  // Restarts the timer of the kind for every id that is a friend; saves when there was one.
  void RestartRequestTimers(const std::vector<std::string>& playerIds, int kind);
  // False for an unknown player; otherwise whether the kind's cooldown has run out since the
  // last request to the player (true when there was none).
  bool CanSendGameRequest(const std::string& playerId, const std::string& kindName);
  // Up to RandomOtherPlayersLimit ids of friends who do not play, in random order.
  void ListRandomOtherPlayers(std::vector<std::string>& out) const;
  // The friends' scores of a Facebook scores reply; nothing when it does not parse.
  void ApplyFacebookScores(const std::string& json);
  // Every record gone, no user.
  void ClearPlayers();

  // The user, one of Friends; null until the players were loaded.
  Player* User = nullptr;
  // Friends who play, and the user; sorted by Id (bytewise), ids unique.
  std::vector<std::unique_ptr<Player>> Friends;
  // Friends who do not play; sorted by Id; never saved.
  std::vector<std::unique_ptr<Player>> OtherPlayers;
  // Set when the user's level was updated; the map reads and clears it.
  bool UserLevelChanged = false;
  // Set when "players.txt" could neither be read nor kept aside.
  bool SavingRefused = false;

 private:
  WideDescWriter PlayersWriter() const;
  void ReadPlayers(const std::u16string& text);
  void MakeUser(Player* player);
  void ForgetUserPicture();
};

// "players.txt" with PlayerRegistryInstance.
void LoadPlayers();
void SavePlayers();
