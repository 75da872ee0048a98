/*
 * Runs the messages screen, where one GameRequestControl serves the received, ask and invite tabs
 * by switching its Mode. OpeningTab holds the current tab throughout, before the list exists as
 * well as after. The GUI registry takes ownership of the list, and the scene keeps plain pointers
 * that Deactivate must clear. Update asks for new requests at intervals and rebuilds the received
 * list when their number grows. Drawing places everything by named layout rectangles, with one
 * item's layout shifted for each row.
 */
#include "social/messages/MessagesScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/shared/SceneText.h"
#include "meta/shared/MenuDrawing.h"
#include "meta/shared/ScrollPosition.h"
#include "social/SocialServices.h"
#include "social/requests/GameRequest.h"
#include "social/requests/GameRequestControl.h"
#include "social/requests/GameRequestItem.h"
#include "social/requests/RequestServerUrls.h"
#include "social/services/NetworkCheck.h"
#include "social/services/SocialClients.h"

namespace {

constexpr const char* CloseControl = "common_button_close";
constexpr const char* AskAllControl = "button_tab2_ask_all";
constexpr const char* InviteControl = "button_invite";
constexpr const char* ItemMount = "mount_item";
// These three arrays are indexed by tab number, so their entries must stay in the order received,
// ask, invite.
constexpr const char* TabControls[] = {"tab1_hl", "tab2_hl", "tab3_hl"};
constexpr const char* TabLabelRects[] = {"rect_tab1", "rect_tab2", "rect_tab3"};
constexpr const char* TabLabelKeys[] = {"tab_received", "tab_ask", "tab_invite"};
constexpr const char* ReceivedClip = "rect_tab1_clip";
constexpr const char* AskClip = "rect_tab2_clip";
constexpr int TextFont = 0;

Point SizeOf(const Rect& rect) { return {rect.Width(), rect.Height()}; }

// The smaller value of each pair is taken, so a rectangle with swapped sides still gives its top
// left corner.
Point TopLeft(const Rect& rect) { return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom)}; }

// The id tells the two kinds of request apart: one with an id has been received, one without is
// still to be sent.
bool IsReceived(const GameRequest& request) { return !request.Id.empty(); }

}  // namespace

MessagesScene::MessagesScene() : MenuScene("MessagesScene") { LayoutNames = {"common", "messages"}; }

int MessagesScene::ReceivedRequestCount() {
  const auto& requests = GameRequestStoreInstance.Requests;
  return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                        [](const std::unique_ptr<GameRequest>& r) { return IsReceived(*r); }));
}

// Only stores the choice; AddControls applies it through SetTab once the list has been made.
void MessagesScene::SelectOpeningTab() { OpeningTab = ReceivedRequestCount() > 0 ? ReceivedTab : AskTab; }

void MessagesScene::SetTab(int tab) {
  OpeningTab = tab;
  // Before the controls exist the tab is only remembered.
  if (!RequestList) return;
  RequestList->Mode = tab;
  RequestList->Rebuild();
}

void MessagesScene::Resume() {
  Reload();
  // Counted after the reload, so requests already listed are not taken for new ones in Update.
  KnownRequestCount = ReceivedRequestCount();
  BaseScene::Resume();
  ControlsCreated = true;
}

bool MessagesScene::OnBack() { return GameHandOvers->OpenMapScene(); }

void MessagesScene::Deactivate() {
  DeleteAllElements();
  // The elements are gone, so every pointer to them is cleared. The null RequestList also makes
  // CreateControls add a new set on the next visit, although ControlsCreated stays true.
  CloseButton = Tab1Button = Tab2Button = Tab3Button = AskAllButton = InviteButton = nullptr;
  RequestList = nullptr;
  // With 0 left, the first frame that takes time brings the countdown below zero and asks for the
  // requests at once.
  RefreshTimeLeft = 0;
}

// Centred like the other scenes on the large panel, not left where the design square puts it.
void MessagesScene::LoadLayout(bool skipTextures) { LoadCenteredLayout(skipTextures); }

void MessagesScene::UnloadTextures() {
  BaseScene::UnloadTextures();
  UnloadEnergyButtonTextures();
}

void MessagesScene::CreateControls() {
  // Both conditions are needed: the flag alone outlives Deactivate, when there is no list left to
  // move.
  if (ControlsCreated && RequestList) {
    GiveListItsRects();
    PlaceControls();
  } else {
    AddControls();
  }
}

void MessagesScene::GiveListItsRects() {
  Rect received;
  Rect ask;
  Rect item;
  Rect decline;
  Rect accept;
  ControlRect(ReceivedClip, received);
  ControlRect(AskClip, ask);
  ControlRect(ItemMount, item);
  ControlRect("button_close_item", decline);
  ControlRect("rect_button", accept);
  Point corner = TopLeft(item);
  RequestList->SetRects(received, ask, item);
  // The layout gives the buttons in screen coordinates, but the list needs them relative to an
  // item's corner. A button at x 300 in an item starting at x 100 is passed as 200.
  RequestList->SetItemButtonRects(MovedBy(decline, {-corner.x, -corner.y}), MovedBy(accept, {-corner.x, -corner.y}));
}

void MessagesScene::PlaceControls() {
  MoveButton(CloseButton, CloseControl);
  MoveButton(Tab1Button, TabControls[ReceivedTab]);
  MoveButton(Tab2Button, TabControls[AskTab]);
  MoveButton(Tab3Button, TabControls[InviteTab]);
  MoveButton(AskAllButton, AskAllControl);
  MoveButton(InviteButton, InviteControl);
}

void MessagesScene::AddControls() {
  Rect received;
  Rect ask;
  Rect item;
  ControlRect(ReceivedClip, received);
  ControlRect(AskClip, ask);
  ControlRect(ItemMount, item);
  RequestList = GUIRegistryInstance.Add(std::make_unique<GameRequestControl>(received, ask, item));
  // Also supplies the button rectangles, which the constructor does not take. They and the decline
  // textures come before SetTab, because SetTab rebuilds the items.
  GiveListItsRects();
  RequestList->SetDeclineTextures(ControlTexture("button_close_item"), ControlTexture("button_close_item_hl"));
  if (OpeningTab >= ReceivedTab && OpeningTab <= InviteTab) SetTab(OpeningTab);
  CloseButton = AddButton(CloseControl, "common_button_close_hl");
  // Addresses of the members, in tab order, so that the loop can fill each one by its tab number.
  Button** tabs[] = {&Tab1Button, &Tab2Button, &Tab3Button};
  for (int tab = ReceivedTab; tab <= InviteTab; ++tab) {
    Rect place;
    // Draw paints the selected tab's picture from the same control, so the button only has to
    // cover its place.
    if (ControlRect(TabControls[tab], place)) *tabs[tab] = Button::Create(place.Center(), SizeOf(place), nullptr, nullptr);
  }
  AskAllButton = AddButton(AskAllControl, "button_tab2_ask_all_hl");
  InviteButton = AddButton(InviteControl, "button_invite_hl");
  for (Button* hidden : {AskAllButton, InviteButton}) {
    if (hidden) hidden->Visible = false;
  }
}

void MessagesScene::Update() {
  BaseScene::Update();
  RefreshTimeLeft -= FrameDeltaMs;
  if (RefreshTimeLeft < 0) RefreshRequests();
  int received = ReceivedRequestCount();
  // Only growth counts, and only on the received tab. With 2 known and 3 received the list is
  // rebuilt and 3 stored, so the next frame leaves it alone.
  if (OpeningTab == ReceivedTab && KnownRequestCount < received) {
    SetTab(ReceivedTab);
    KnownRequestCount = received;
  }
  UpdateAskAll();
}

void MessagesScene::RefreshRequests() {
  // The two sources are independent: Facebook needs only its client, the request server a
  // logged-in user. Neither answer is awaited here; Update notices new requests by their count.
  if (GameFacebookInstance.Client) GameFacebookInstance.Client->RequestAppRequests();
  if (PlayerRegistryInstance.IsUserLoggedIn()) {
    SendToRequestServer(ComposeRequestListUrl(PlayerRegistryInstance.UserId()));
  }
  // Restarted even when nothing could be asked, so that a player without a connection does not
  // retry every frame.
  RefreshTimeLeft = RefreshPeriodMs;
}

bool MessagesScene::IsSendable(const GameRequestItem& item) const {
  const GameRequest& request = *item.Request;
  // A received request can always be answered; one still to be sent depends on whether the
  // registry allows this kind to this player now.
  return IsReceived(request) || PlayerRegistryInstance.CanSendGameRequest(request.To, request.Data);
}

void MessagesScene::UpdateAskAll() {
  if (!AskAllButton || !AskAllButton->Visible || !RequestList) return;
  const auto& items = RequestList->Items;
  // Worked out anew each frame while the button shows, since sending a request or the end of a
  // wait can change the answer.
  AnySendable = std::any_of(items.begin(), items.end(),
                            [this](const std::unique_ptr<GameRequestItem>& item) { return IsSendable(*item); });
  if (AnySendable) {
    AskAllButton->NormalTexture = ControlTexture(AskAllControl);
    AskAllButton->HighlightedTexture = ControlTexture("button_tab2_ask_all_hl");
  } else {
    // The same grey picture serves both states, so a press does not light it up; OnTouchUp ignores
    // the tap while AnySendable is false.
    AskAllButton->NormalTexture = AskAllButton->HighlightedTexture = ControlTexture("button_tab2_ask_all_grey");
  }
}

void MessagesScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  // This return also protects the comparisons below: a button that was not created is null, and a
  // null clicked would match it.
  if (!clicked) return;
  if (clicked == CloseButton) {
    OnBack();
  } else if (clicked == Tab1Button) {
    SetTab(ReceivedTab);
    if (AskAllButton) AskAllButton->Visible = false;
    if (InviteButton) InviteButton->Visible = false;
  } else if (clicked == Tab2Button) {
    SetTab(AskTab);
    // Asking everyone goes through Facebook, so the button needs a logged-in client there.
    if (AskAllButton) AskAllButton->Visible = GameFacebookInstance.Client && GameFacebookInstance.Client->IsLoggedIn();
    if (InviteButton) InviteButton->Visible = false;
  } else if (clicked == Tab3Button) {
    SetTab(InviteTab);
    if (AskAllButton) AskAllButton->Visible = false;
    // Shown for a Facebook login alone; a VKontakte login hides it even when both are active.
    if (InviteButton) InviteButton->Visible = IsFacebookLoggedIn() && !IsVKontakteLoggedIn();
  } else if (clicked == AskAllButton && AnySendable && RequestList) {
    // Like every request sent: without the network the asks would go nowhere and still start
    // every friend's cooldown.
    if (IsNetworkAvailable()) RequestList->SendToAll();
  } else if (clicked == InviteButton && GameFacebookInstance.Client) {
    GameFacebookInstance.Client->InviteFriends();
  }
}

void MessagesScene::Draw() {
  DrawMapBackground();
  DrawControl("common_mount");
  DrawControl("mount");
  // SetTab accepts any number, so the index is limited to the three entries of the array.
  DrawControl(TabControls[std::clamp(OpeningTab, static_cast<int>(ReceivedTab), static_cast<int>(InviteTab))]);
  DrawTabLabels();
  Rect clip;
  // The invite tab has no area of its own and shares the clip and scroll bar of the ask tab.
  if (RequestList && ControlRect(OpeningTab == ReceivedTab ? ReceivedClip : AskClip, clip)) {
    const char* prefix = OpeningTab == ReceivedTab ? "tab1_" : "tab2_";
    DrawListScrollBar(prefix, clip.Height());
    DrawItems(clip);
  }
  DrawHeaders();
}

void MessagesScene::DrawTabLabels() {
  std::vector<TabLabel> labels;
  for (int tab = ReceivedTab; tab <= InviteTab; ++tab) {
    Rect place;
    if (ControlRect(TabLabelRects[tab], place)) labels.push_back({LocalizationInstance.GetText(TabLabelKeys[tab]), place});
  }
  // The font is chosen first for the shared drawing function, which the leading "::" tells apart
  // from this method.
  FontManagerPtr->SelectFont(TextFont);
  ::DrawTabLabels(labels);
}

void MessagesScene::DrawListScrollBar(const char* prefix, float clipHeight) {
  Rect item;
  if (!ControlRect(ItemMount, item)) return;
  // No bar when everything fits: 4 items of height 100 fill a clip of 400 exactly, a fifth brings
  // the bar up.
  if (static_cast<float>(RequestList->Items.size()) * item.Height() <= clipHeight) return;
  std::string tab = prefix;
  float p = RequestList->ScrollFraction;
  DrawControl(tab + "scroll_line");
  // An arrow is lit while there is something to scroll to on its side: up once p is above 0, down
  // until it reaches 1.
  DrawControl(tab + (p > 0 ? "scroll_arrow_up_hl" : "scroll_arrow_up"));
  DrawControl(tab + (p < 1 ? "scroll_arrow_down_hl" : "scroll_arrow_down"));
  const GUIControl* knob = Control(tab + "scroll_hl");
  Rect bottom;
  if (!knob || !ControlRect("rect_" + tab + "scroll_bottom", bottom)) return;
  Point from = knob->GetCenter();
  Point to = bottom.Center();
  // The knob slides in a straight line from its layout place (p = 0) to the bottom rectangle (p =
  // 1). From y 100 to y 500, a fraction of 0.25 puts it at 200.
  Point centre{from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p};
  Point size = knob->GetSize();
  DrawPictureOver(knob->Texture, {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2},
                  WholeImage);
}

void MessagesScene::DrawItems(const Rect& clip) {
  // Clipped, so that an item scrolled partly out of the list is cut at the edge and does not cover
  // the headers.
  DrawInsideClip(clip, [this] {
    for (const auto& item : RequestList->Items) DrawItem(*item);
  });
}

Player* MessagesScene::PlayerOf(const GameRequestItem& item) const {
  const GameRequest& request = *item.Request;
  // Invitations go to players outside the friends list, so they are looked up elsewhere. For the
  // other tabs it is the friend at the far end: the sender of a received request, the receiver of
  // one to send. The result can be null.
  if (OpeningTab == InviteTab) return PlayerRegistryInstance.FindOtherPlayer(request.To);
  return PlayerRegistryInstance.FindFriend(IsReceived(request) ? request.From : request.To);
}

void MessagesScene::DrawItem(const GameRequestItem& item) {
  Rect mount;
  if (!ControlRect(ItemMount, mount)) return;
  Point corner = TopLeft(mount);
  // The layout describes a single item, and each row is that item moved. With the mount's corner
  // at y 200 and a row at y 320, every part is drawn 120 further along.
  Point offset{item.X - corner.x, item.Y - corner.y};
  DrawControl(ItemMount, offset);
  FontManagerPtr->SelectFont(TextFont);
  Player* player = PlayerOf(item);
  Rect avatar;
  if (ControlRect("rect_avatar", avatar)) {
    // An unknown player still gets a row, with the default avatar and no name.
    DrawPictureOver(player ? Pictures.PictureOf(*player) : GameTextures.Avatar, MovedBy(avatar, offset), WholeImage);
  }
  Rect name;
  if (player && ControlRect("rect_name", name)) {
    DrawTextCentred(player->FirstName, MovedBy(name, offset).Center(), FontManagerPtr->ScaleToPixelHeight(name.Height()));
  }
  Rect message;
  if (ControlRect("rect_message", message)) {
    const GameRequest& request = *item.Request;
    // The text key is built from the request's Data: "x" reads "x_desc" when received and
    // "x_desc_tosend" when still to be sent.
    std::u16string text = LocalizationInstance.GetText(request.Data + (IsReceived(request) ? "_desc" : "_desc_tosend"));
    DrawTextCentred(text, MovedBy(message, offset).Center(), WidthFitScale(text, message.Width()));
  }
  if (item.DeclineButton && item.DeclineButton->Visible) item.DeclineButton->Draw();
  if (item.AcceptButton) item.AcceptButton->Draw();
}

void MessagesScene::DrawHeaders() {
  FontManagerPtr->SelectFont(TextFont);
  Rect header;
  if (OpeningTab == ReceivedTab && ControlRect("rect_tab1_header", header)) {
    std::u16string text = LocalizationInstance.GetText("newmessages") + u" " + WidenString(std::to_string(ReceivedRequestCount()));
    DrawTextCentred(text, header.Center(), FontManagerPtr->ScaleToPixelHeight(header.Height()));
  }
  Rect askAll;
  if (AskAllButton && AskAllButton->Visible && ControlRect("rect_tab2_ask_all", askAll)) {
    std::u16string text = LocalizationInstance.GetText("askall");
    float scale = FontManagerPtr->ScaleToPixelHeight(askAll.Height());
    float width = 0;
    float height = 0;
    FontManagerPtr->MeasureText(scale, text, width, height);
    Rect from = askAll;
    // Aligned to the right: drawing starts one text width before the right edge, so an edge at 300
    // and a width of 120 give 180. The larger side is used in case the sides are swapped.
    from.left = std::max(askAll.left, askAll.right) - width;
    DrawTextFromLeft(text, from, scale);
  }
  Rect invite;
  if (InviteButton && InviteButton->Visible && ControlRect("rect_invite_header", invite)) {
    std::u16string text = LocalizationInstance.GetText("invite");
    DrawTextCentred(text, invite.Center(), FitScale(text, SizeOf(invite)));
  }
}
