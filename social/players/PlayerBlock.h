#pragma once

#include <memory>
#include <string>

#include "engine/files/WideDescWriter.h"
#include "social/players/Player.h"

// One player's block of "players.txt": "Id", "FirstName", "LastName", "CurrentLevel", then one
// "<GameRequestTimer>" block per timer with "Type" and "Time" (Unix seconds).

// Values as they are: the registry keeps only names and levels the file can give back.
void WritePlayerBlock(WideDescWriter& writer, const std::string& tag, const Player& player);
// A missing key leaves its field empty, a missing timer value reads 0, and a second timer of a
// kind is dropped.
std::unique_ptr<Player> ReadPlayerBlock(const std::u16string& body);
