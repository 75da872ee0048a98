#pragma once

#include <array>
#include <string>

// The request kinds by name; the index of a name is its RequestKind (GameplaySettings.h).
inline constexpr std::array<const char*, 3> RequestKindNames = {"sendenergy", "askenergy", "sendbooster"};
// The index of any other name.
constexpr int OtherRequestKind = 3;

// The index of the first name that equals this one exactly, else OtherRequestKind.
int RequestKindIndex(const std::string& name);
