#pragma once

// The resources of `Settings.Money` by `ResourceKind`. Adding and spending also count into the
// statistics and tell the achievements.

bool IsResourceKind(int kind);
// 0 for a kind that is not a resource.
int GetResource(int kind);
// Adds to a resource (kinds 0..3 only); the caller saves.
void AddResource(int kind, int amount);
// The one spending rule: the balance goes down but never below 0, the whole amount counts as
// spent, and the settings are saved. Callers that must refuse a purchase check the balance first.
void SpendResource(int kind, int amount);
// Gives one free booster from friends when the player has none and none is coming back.
void TopUpFriendBooster();
