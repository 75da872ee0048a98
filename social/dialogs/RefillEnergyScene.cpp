/*
 * Shows the energy held and the time to the next point, and sells a full refill or starts a
 * rewarded video. CreateControls makes the buttons or moves them, OnTouchUp sends a tap to
 * BuyRefill, WatchVideo or OnBack, and Update closes the dialog as soon as the energy is full.
 * Nothing is cached between frames: the amount, the header and the time are read from the global
 * resources, settings and timer at each draw. The purchase changes those same resources directly.
 */
#include "social/dialogs/RefillEnergyScene.h"

#include <algorithm>
#include <array>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/shared/ResourceBar.h"
#include "game/shared/SceneText.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/Resources.h"
#include "social/SocialServices.h"
#include "social/services/NetworkCheck.h"

namespace {

constexpr const char* MediumMount = "common_mount_medium";
constexpr int TextFont = 0;
constexpr float HeaderShare = 0.8f;
// Above 1, so the number is drawn a fifth taller than its rectangle.
constexpr float EnergyShare = 1.2f;
constexpr float BuyTextShare = 0.85f;
// The refill's analytics: gold spent, then what it bought; the value names the energy.
constexpr int GoldSpentEvent = 23;
constexpr int EnergyRefillEvent = 29;
constexpr int EnergyRefillValue = 2;

// The six buttons by their controls; the highlighted image is the control's name + "_hl".
constexpr std::array<const char*, 6> ButtonControls = {"common_button_close", "button_buy",    "button_video",
                                                       "button_ask_friend",   "button_ask_fb", "button_ask_vk"};
constexpr const char* HighlightSuffix = "_hl";

Point SizeOf(const Rect& rect) { return {rect.Width(), rect.Height()}; }

// Energy above the maximum counts as full too, so BuyRefill never adds a negative amount.
bool EnergyIsFull() { return GetResource(EnergyResource) >= GameplaySettings.EnergyMaxValue; }

}  // namespace

RefillEnergyScene::RefillEnergyScene() : MenuScene("RefillEnergyScene") { LayoutNames = {"common", "refillenergy", "resources"}; }

// Takes the time passed since the timer's start from the length of a period. With a period of 600,
// a start at 1000 and the clock at 1250, 350 seconds are left. Once the period has run over, the
// result stays at 0 instead of going negative.
int RefillEnergyScene::SecondsToNextPoint() {
  const EnergyRefillTimer& timer = EnergyRefillTimerInstance;
  if (timer.Time <= 0) return 0;
  std::int64_t left = GameplaySettings.EnergyRefillTime - (UnixTimeNow().Seconds - timer.Time);
  return static_cast<int>(std::max<std::int64_t>(0, left));
}

const char* RefillEnergyScene::HeaderKey() {
  return GetResource(EnergyResource) == 0 ? "outofenergy" : "refillenergy";
}

void RefillEnergyScene::Resume() { ResumeDialog(); }

bool RefillEnergyScene::OnBack() { return BackToUnderlying(); }

// The pointers are cleared with the elements, since CreateControls would otherwise move buttons
// that are gone instead of adding new ones.
void RefillEnergyScene::Deactivate() {
  DeleteAllElements();
  CloseButton = BuyButton = VideoButton = AskFriendButton = AskFacebookButton = AskVKontakteButton = nullptr;
  AddGoldButton = AddCoinsButton = AddEnergyButton = nullptr;
}

// The base class has to load the layout first, because the mount is looked up in it afterwards.
// Without a mount the centring step is skipped.
void RefillEnergyScene::LoadLayout(bool skipTextures) {
  BaseScene::LoadLayout(skipTextures);
  CenterResourceBar(false);
  bool tallScreen = Graphics.ScreenHeight > Graphics.ScreenWidth;
  if (const GUIControl* mount = Control(MediumMount)) CenterOnMount(mount->GetCenter(), !tallScreen);
}

// Gives the address of the member, not the button, so that CreateControls can store a new button
// through it. An unknown name gives null, which CreateControls doesn't test for: it passes only
// names from ButtonControls.
Button** RefillEnergyScene::ButtonOf(const std::string& control) {
  // Matched to ButtonControls by position, so a button added or moved in one list must be added or
  // moved in the other.
  std::array<Button**, ButtonControls.size()> buttons = {&CloseButton,     &BuyButton,         &VideoButton,
                                                         &AskFriendButton, &AskFacebookButton, &AskVKontakteButton};
  for (std::size_t k = 0; k < ButtonControls.size(); ++k) {
    if (control == ButtonControls[k]) return buttons[k];
  }
  return nullptr;
}

void RefillEnergyScene::CreateControls() {
  if (IsCoveredByCurrent()) return;
  for (const char* control : ButtonControls) {
    Button** button = ButtonOf(control);
    // A button that already exists is moved to its control's place, so repeated calls don't add a
    // second one.
    if (*button) {
      MoveButton(*button, control);
    } else {
      *button = AddButton(control, std::string(control) + HighlightSuffix);
    }
  }
}

void RefillEnergyScene::Update() {
  BaseScene::Update();
  // The three are created like the others, so they are hidden again on each update; OnTouchUp has
  // no branch for them either.
  for (Button* ask : {AskFriendButton, AskFacebookButton, AskVKontakteButton}) {
    if (ask) ask->Visible = false;
  }
  // Tested on each update, so the dialog also closes when the timer or a reward fills the energy.
  if (EnergyIsFull()) OnBack();
}

void RefillEnergyScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  if (!clicked) return;
  if (clicked == BuyButton) {
    BuyRefill();
  } else if (clicked == VideoButton) {
    WatchVideo();
  } else if (clicked == CloseButton) {
    OnBack();
  }
}

void RefillEnergyScene::BuyRefill() {
  // The refill timer runs after the dialog's update, so a tap can come after it filled the last
  // point and before the dialog closes itself: there is nothing left to buy.
  if (EnergyIsFull()) return;
  // With a price of 10, a player holding 10 gold is sent to the other dialog, while one holding 11
  // buys and keeps 1.
  int price = GameplaySettings.EnergyFullRefillPrice;
  // More than the price, not as much: the last gold piece is never spent on energy.
  if (GetResource(GoldResource) <= price) {
    GameHandOvers->OpenNotEnoughMoney(*this, true, NoMoneyReason);
    return;
  }
  // Adds only what is missing: with a maximum of 5 and 2 held, 3 points. The price is the same
  // however few are missing.
  AddResource(EnergyResource, GameplaySettings.EnergyMaxValue - GetResource(EnergyResource));
  SpendResource(GoldResource, price);
  OnBack();
  // One purchase is logged as two events, both with the same value and price.
  LogSpending(GoldSpentEvent, EnergyRefillValue, price);
  LogSpending(EnergyRefillEvent, EnergyRefillValue, price);
}

// The kind of reward is noted before the video is requested, so it is already set when the video
// ends. Without a network nothing is left pending.
void RefillEnergyScene::WatchVideo() {
  if (!IsNetworkAvailable()) return;
  GameAdHostInstance.PendingReward = GameAdHost::EnergyReward;
  GameAdHostInstance.ShowRewardedVideo();
}

void RefillEnergyScene::Draw() {
  DrawDimmer();
  DrawControl(MediumMount);
  DrawControl("gold");
  DrawControl("money_energy");
  FontManagerPtr->SelectFont(TextFont);
  Rect header;
  if (ControlRect("rect_header", header)) {
    std::u16string text = LocalizationInstance.GetText(HeaderKey());
    DrawTextCentred(text, header.Center(), HeaderShare * FitScale(text, SizeOf(header)));
  }
  DrawEnergy();
  DrawTimerLine();
  DrawButtonTexts();
  DrawResourcesPanel(*this);
}

void RefillEnergyScene::DrawEnergy() {
  Rect energy;
  if (!ControlRect("rect_energy", energy)) return;
  // Turned into wide characters because the text functions take UTF-16.
  std::u16string amount = WidenString(std::to_string(GetResource(EnergyResource)));
  DrawTextCentred(amount, energy.Center(), EnergyShare * FontManagerPtr->ScaleToPixelHeight(energy.Height()));
}

void RefillEnergyScene::DrawTimerLine() {
  Rect line;
  if (!ControlRect("rect_energy_timer", line)) return;
  std::u16string label = LocalizationInstance.GetText("refillplus1");
  // Measured on the widest digits, so that the line starts in one place while the time runs.
  std::u16string widest = label + u" 00:00";
  float scale = FitScale(widest, SizeOf(line));
  float width = 0;
  float height = 0;
  FontManagerPtr->MeasureText(scale, widest, width, height);
  Rect from = line;
  // Centres the widest form of the line and keeps its left edge. With the centre at 200 and a
  // width of 120, the text starts at 140 whatever digits it shows.
  from.left = line.Center().x - width / 2;
  from.right = from.left + width;
  DrawTextFromLeft(label + u" " + FormatTime(SecondsToNextPoint()), from, scale);
}

void RefillEnergyScene::DrawButtonTexts() {
  Rect buy;
  if (ControlRect("rect_buy", buy)) {
    DrawTextCentred(LocalizationInstance.GetText("refillnow"), buy.Center(), BuyTextShare * FontManagerPtr->ScaleToPixelHeight(buy.Height()));
  }
  Rect video;
  if (ControlRect("rect_video_cost", video)) {
    std::u16string text = LocalizationInstance.GetText("watch_video");
    // Fitted to both sides of the rectangle, unlike the buy text above, which follows the height
    // alone.
    DrawTextCentred(text, video.Center(), FitScale(text, SizeOf(video)));
  }
}
