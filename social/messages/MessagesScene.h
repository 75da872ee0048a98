#pragma once

#include "meta/menus/MenuScene.h"
#include "social/players/PlayerPictures.h"

class GameRequestControl;
class GameRequestItem;
class Player;

// The requests screen: three tabs over one scrolling request list, the requests friends sent
// (accept or dismiss each), asks to friends who play (with ask-all) and entries for friends who do
// not play yet (with invite). While shown it asks the social client for new requests every
// RefreshPeriodMs and lists the received tab again when more have come. One instance,
// MessagesSceneInstance; no screen of the game opens it.
class MessagesScene : public MenuScene {
 public:
  enum Tab : int { ReceivedTab = 0, AskTab = 1, InviteTab = 2 };
  static constexpr float RefreshPeriodMs = 15000;

  MessagesScene();

  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void UnloadTextures() override;
  void CreateControls() override;

  // The received tab when a request from a friend is stored, else the ask tab.
  void SelectOpeningTab();
  void SetTab(int tab);
  // The stored requests received from friends (those with an id).
  static int ReceivedRequestCount();

  Button* CloseButton = nullptr;
  Button* Tab1Button = nullptr;
  Button* Tab2Button = nullptr;
  Button* Tab3Button = nullptr;
  Button* AskAllButton = nullptr;
  Button* InviteButton = nullptr;
  // Some listed item can be answered or sent now.
  bool AnySendable = true;
  GameRequestControl* RequestList = nullptr;
  // The tab shown; the opener sets it before the switch.
  int OpeningTab = ReceivedTab;
  int KnownRequestCount = 0;
  float RefreshTimeLeft = 0;

 private:
  void PlaceControls();
  void AddControls();
  void GiveListItsRects();
  void RefreshRequests();
  void UpdateAskAll();
  bool IsSendable(const GameRequestItem& item) const;
  // Every tab's word on its tab, the open one's on its lit picture.
  void DrawTabLabels();
  void DrawListScrollBar(const char* prefix, float clipHeight);
  void DrawItems(const Rect& clip);
  void DrawItem(const GameRequestItem& item);
  Player* PlayerOf(const GameRequestItem& item) const;
  void DrawHeaders();

  PlayerPictures Pictures;
};
