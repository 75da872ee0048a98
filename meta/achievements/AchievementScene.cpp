/*
 * Runs the dialog that lists the goals, pays the reached ones while it is open, and passes touches
 * to the list, the scroll bar and the close button. CreateControls puts the list and the button
 * into the GUI registry, which owns them, and the scene keeps plain pointers until Deactivate.
 * Update counts down one timer that spaces the claims, and Draw paints the entries from one layout
 * template moved to each entry's place. Arrows, track and knob all scroll by changing the list's
 * ScrollOffset and then clamping it.
 */
#include "meta/achievements/AchievementScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/EngineServices.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/level/LevelNames.h"
#include "game/shared/SceneText.h"
#include "game/state/SoundCues.h"
#include "meta/MetaServices.h"
#include "meta/achievements/AchievementControl.h"
#include "meta/achievements/AchievementTexts.h"
#include "meta/comics/ComicsCatalog.h"
#include "meta/shared/DialogControls.h"
#include "meta/shared/MenuDrawing.h"
#include "meta/shared/ScrollPosition.h"

namespace {

// Font 0, black, writes on the pale plates.
constexpr int TextFont = 0;
constexpr const char* AchievementsLayout = "achievements";
constexpr const char* EntryTemplate = "rect_mount_ach";
constexpr const char* RewardArea = "rect_reward";
constexpr const char* ClaimEmitter = "Achievement";
constexpr int ClaimEffectLayer = 5;
// Particle scales are given for a 156-pixel cell.
constexpr float ParticleCellSize = 156;
constexpr float ArrowStepTiles = 0.5f;

// These are shares of the height of the rectangle a text stands in, which LineFitScale turns into
// a font scale. DescriptionOfName is instead a share of the name's scale.
constexpr float HeaderShare = 0.9f;
constexpr float CompletedShare = 0.75f;
constexpr float NameShare = 0.8f;
constexpr float DescriptionOfName = 0.8f;
constexpr float RewardShare = 0.85f;
// The count keeps clear of the bar's rim, yet is drawn no smaller than can be read: on a small
// window the bar is too thin for both at a larger share.
constexpr float BarTextShare = 0.75f;
constexpr float SmallestBarTextPixels = 12;
// A reward's icon is centred this many of its widths right of where it starts, and its amount
// starts as far again right of the icon's centre.
constexpr float IconStep = 0.51f;

std::u16string Number(int value) { return WidenString(std::to_string(value)); }

}  // namespace

AchievementScene::AchievementScene() {
  LayoutNames.push_back(CommonLayout);
  LayoutNames.push_back(AchievementsLayout);
}

void AchievementScene::Open() {
  if (AchievementManagerInstance.HasNew()) PlaySoundCue(SceneAchievementsCue);
  MergeJustAchievedAchievements();
  Resume();
}

void AchievementScene::Resume() {
  Reload();
  ControlsCreated = true;
  // A countdown interrupted by leaving is not continued: the next claim waits the full 700 ms and
  // plays the first claim sound again.
  ClaimTimerMs = ClaimIntervalMs;
  ClaimSoundIndex = 0;
  BaseScene::Resume();
}

void AchievementScene::Deactivate() {
  AchievementManagerInstance.EvaluateAll();
  GUIRegistryInstance.ClearRemovalQueue();
  GUIRegistryInstance.DeleteAll();
  // The registry's controls are gone after DeleteAll, so neither pointer may outlive it. A null
  // List also tells CreateControls to build both controls anew.
  CloseButton = nullptr;
  List = nullptr;
  ControlsCreated = false;
  // The flag holds for one visit. It must be set again before the next opening after a level, or
  // back leads to the map.
  FromLevelEnd = false;
}

void AchievementScene::Update() {
  BaseScene::Update();
  if (AutoClaim) UpdateClaims();
}

void AchievementScene::Draw() {
  if (!GameTextures.Backgrounds.empty() && GameTextures.Backgrounds[0]) {
    Graphics.BindTexture(GameTextures.Backgrounds[0]);
    Graphics.DrawFullScreen();
  }
  Lookup.Draw(*this, DialogMount);
  FontManagerPtr->SelectFont(TextFont);
  DrawHeader();
  if (!List) return;
  DrawScrollBar(Lookup, *this, List->ScrollFraction);
  // The clip cuts entries that are partly scrolled out at the edge of the list.
  DrawInsideClip(Lookup.RectOf(*this, ListClip), [this] {
    for (const AchievementEntry& entry : List->Entries) DrawEntry(entry);
  });
}

void AchievementScene::OnTouchDown(float x, float y) {
  GUIRegistryInstance.TouchDown(x, y);
  LastTouch = {x, y};
  ClickScrollArrows(LastTouch);
  // The arrows may just have moved the list, so the knob is tested at its new place. A press on
  // the knob must not count as a track press too, or the list would jump before the drag starts.
  DraggingKnob = IsInside(ScrollKnobRect(), LastTouch);
  if (!DraggingKnob) ClickScrollTrack(LastTouch);
}

void AchievementScene::OnTouchMove(float x, float y) {
  GUIRegistryInstance.TouchMove(x, y);
  // The drag takes the distance from the previous touch, so LastTouch is replaced only afterwards.
  if (DraggingKnob && (x != LastTouch.x || y != LastTouch.y)) DragScrollKnob(y - LastTouch.y);
  LastTouch = {x, y};
}

void AchievementScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  // Without the test for null, a release over no control would match a CloseButton that is not
  // created yet and leave the scene.
  if (clicked && clicked == CloseButton) OnBack();
  DraggingKnob = false;
}

bool AchievementScene::OnBack() {
  switch (BackDestination()) {
    case AchievementBack::Map:
      GameHandOvers->OpenMapScene();
      break;
    case AchievementBack::LevelEnd:
      GameHandOvers->OpenLevelEndScene();
      break;
    case AchievementBack::EndComic:
      GameHandOvers->OpenComicsScene(Comics::AfterLevel);
      break;
  }
  return true;
}

void AchievementScene::LoadLayout(bool skipTextures) { LoadCenteredLayout(skipTextures); }

void AchievementScene::CreateControls() {
  Rect clip = Lookup.RectOf(*this, ListClip);
  Rect mount = Lookup.RectOf(*this, EntryTemplate);
  // Only the first call builds and fills the list. Later calls fit the existing controls to the
  // current layout without filling the list again.
  if (!List) {
    List = GUIRegistryInstance.Add(std::make_unique<AchievementControl>(clip, mount));
    List->Fill();
    CloseButton = GUIRegistryInstance.Add(CreateButton(DialogClose, DialogCloseLit));
    return;
  }
  List->SetRects(clip, mount);
  Lookup.PlaceButton(*this, CloseButton, DialogClose);
}

AchievementBack AchievementScene::BackDestination() const {
  if (!FromLevelEnd) return AchievementBack::Map;
  // A missing field counts as not won, so back then leads to the level-end scene.
  bool won = CurrentField && CurrentField->State == Won;
  if (won && FindComicTrigger(LevelFileName(CurrentLevelId), Comics::AfterLevel)) return AchievementBack::EndComic;
  return AchievementBack::LevelEnd;
}

Rect AchievementScene::ScrollKnobRect() {
  return ::ScrollKnobRect(Lookup, *this, List ? List->ScrollFraction : 0);
}

Rect AchievementScene::ScrollTrackRect() {
  Rect line = Lookup.RectOf(*this, "scroll_line");
  float halfWidth = Lookup.RectOf(*this, "scroll_hl").Width() / 2;
  Point centre = line.Center();
  return {centre.x - halfWidth, line.top, centre.x + halfWidth, line.bottom};
}

void AchievementScene::ClickScrollArrows(const Point& point) {
  if (!List) return;
  // ScrollOffset falls as the list moves towards its end, so the down arrow subtracts. An arrow
  // works only while there is travel left its way, and ClampScroll cuts a last step that would
  // overshoot.
  float step = TileSize * ArrowStepTiles;
  if (List->ScrollFraction < 1 && IsInside(Lookup.RectOf(*this, "scroll_arrow_down_hl"), point)) {
    List->ScrollOffset -= step;
  } else if (List->ScrollFraction > 0 && IsInside(Lookup.RectOf(*this, "scroll_arrow_up_hl"), point)) {
    List->ScrollOffset += step;
  }
  List->ClampScroll();
}

void AchievementScene::ClickScrollTrack(const Point& point) {
  Rect track = ScrollTrackRect();
  // A track without height has no fractions to point at.
  if (!List || track.Height() <= 0 || !IsInside(track, point)) return;
  ScrollToFraction((point.y - track.top) / track.Height());
}

void AchievementScene::DragScrollKnob(float dy) {
  float height = ScrollTrackRect().Height();
  if (!List || height <= 0) return;
  // The drag counts as a share of the track, whatever the list's length: 20 pixels on a 400-pixel
  // track add 0.05 to the fraction.
  ScrollToFraction(List->ScrollFraction + dy / height);
}

void AchievementScene::UpdateClaims() {
  // Claims go on only while a goal is reached and not paid; ids kept from earlier visits wait
  // for the next such time.
  if (!List || !AchievementManagerInstance.HasNew()) return;
  float before = ClaimTimerMs;
  ClaimTimerMs -= FrameDeltaMs;
  // Both tests look for the frame that crosses a mark, so each passes once per countdown. With 16
  // ms frames the timer goes from 364 to 348 in frame 22, which shows the claim, and from 12 to -4
  // in frame 44, which pays it. One frame longer than 700 ms does both, in this order.
  if (before >= ClaimShowMs && ClaimTimerMs < ClaimShowMs) ShowClaim();
  if (before >= 0 && ClaimTimerMs < 0) {
    int index = List->ClaimIndex;
    List->Claim(index);
    // When GetItem finds no entry, the timer stays below 0 and neither test passes again until
    // Resume resets it.
    if (List->GetItem(index)) ClaimTimerMs = ClaimIntervalMs;
  }
}

void AchievementScene::ShowClaim() {
  // A negative result means that no entry can be claimed, so none is looked up. The caller has
  // already checked List.
  if (List->FindFirstClaimable() < 0) return;
  const AchievementEntry& entry = *List->GetItem(List->ClaimIndex);
  Point sparks = TemplateRect(RewardArea, EntryOffset(entry)).Center();
  SpawnParticles(0, ClaimEffectLayer, sparks, ClaimEmitter, TileSize / ParticleCellSize);
  // The cue values of the claim sounds must be consecutive. Five claims in a row play offsets 0,
  // 1, 2, 3 and 3, as the last sound repeats.
  PlaySoundCue(GetAchievement1Cue + ClaimSoundIndex);
  if (ClaimSoundIndex < ClaimSoundCount - 1) ++ClaimSoundIndex;
}

void AchievementScene::ScrollToFraction(float fraction) {
  // The offset is 0 at the top and the clip height minus the entries' height at the end: a clip of
  // 300 and entries of 1000 give -350 at fraction 0.5. Entries shorter than the clip make it
  // positive, which is left to ClampScroll. Callers check List first.
  List->ScrollOffset = (List->ClipRect.Height() - List->EntriesHeight()) * std::clamp(fraction, 0.0f, 1.0f);
  List->ClampScroll();
}

void AchievementScene::DrawHeader() {
  Rect header = Lookup.RectOf(*this, DialogHeader);
  DrawTextCentred(LocalizationInstance.GetText("achievements"), header.Center(),
                  LineFitScale(HeaderShare * header.Height()));
  if (!List) return;
  Rect completed = Lookup.RectOf(*this, "rect_completed");
  DrawTextFromLeft(List->CompletedText, completed, LineFitScale(CompletedShare * completed.Height()));
}

void AchievementScene::DrawEntry(const AchievementEntry& entry) {
  Rect place{entry.X, entry.Y, entry.X + entry.Width, entry.Y + entry.Height};
  if (!IsEntryVisible(place, Lookup.RectOf(*this, ListClip))) return;
  Point offset = EntryOffset(entry);
  Lookup.DrawAt(*this, "mount_ach", offset);
  DrawEntryTexts(entry, offset);
  DrawProgressBar(entry, offset);
  DrawReward(entry, offset);
}

void AchievementScene::DrawEntryTexts(const AchievementEntry& entry, const Point& offset) {
  Rect header = TemplateRect("rect_ach_header", offset);
  float scale = LineFitScale(NameShare * header.Height());
  DrawTextFromLeft(LocalizationInstance.GetText(AchievementNameKey(entry.Progress.Id)), header, scale);
  DrawTextFromLeft(LocalizationInstance.GetText(AchievementDescKey(entry.Progress.Id)),
                   TemplateRect("rect_ach_desc", offset), scale * DescriptionOfName);
}

void AchievementScene::DrawProgressBar(const AchievementEntry& entry, const Point& offset) {
  const ProgressRecord& progress = entry.Progress;
  // A target below 1 leaves the bar empty instead of dividing by zero, and a counter past its
  // target, such as 150 of 100, stays at a full bar.
  float filled = progress.Target >= 1
                     ? std::clamp(static_cast<float>(progress.Current) / static_cast<float>(progress.Target), 0.0f, 1.0f)
                     : 0.0f;
  Lookup.DrawAt(*this, "pb_mount", offset);
  const GUIControl* fill = Lookup.Find(*this, "pb");
  Rect bar = TemplateRect("pb_mount", offset);
  if (fill && fill->Texture) {
    Rect rect = TemplateRect("pb", offset);
    float width = rect.Width() * filled;
    Graphics.BindTexture(fill->Texture);
    // Quad and image are cut to the same share, so the picture is cropped and not squeezed: at
    // 0.25 the image's left quarter covers the bar's left quarter. Centring at half the width
    // keeps the left edge in place.
    Graphics.DrawQuadCentered({rect.left + width / 2, rect.Center().y}, {width, rect.Height()}, {0, 0, filled, 1},
                              Color::White);
    const GUIControl* edge = Lookup.Find(*this, "pb_edge1");
    // The edge marks where the fill ends, so a full bar has none.
    if (filled < 1 && edge && edge->Texture) {
      Graphics.BindTexture(edge->Texture);
      Graphics.DrawQuadCentered({rect.left + width, bar.Center().y}, edge->GetSize(), WholeImage, Color::White);
    }
  }
  float scale = std::max(LineFitScale(BarTextShare * bar.Height()),
                         FontManagerPtr->ScaleToPixelHeight(SmallestBarTextPixels));
  DrawTextCentred(ProgressText(progress), bar.Center(), scale);
}

void AchievementScene::DrawReward(const AchievementEntry& entry, const Point& offset) {
  Rect area = TemplateRect(RewardArea, offset);
  float scale = LineFitScale(RewardShare * area.Height());
  if (entry.IsDone()) {
    Lookup.DrawAt(*this, "star", offset);
    DrawTextCentred(LocalizationInstance.GetText("achcomplete"), area.Center(), scale);
    return;
  }
  int id = entry.Progress.Id;
  // The id indexes the array directly, so one outside 0 to 40 has to stop here.
  if (id < 0 || id >= AchievementManager::GoalCount) return;
  const Reward& reward = AchievementManagerInstance.Rewards[id];
  float start = area.left;
  if (reward.Gold > 0) {
    DrawRewardAmount("gold", Number(reward.Gold), start, area, scale);
    // With both rewards, gold starts at the left and coins at the middle; coins alone start at the
    // left.
    start = area.Center().x;
  }
  if (reward.Coins > 0) DrawRewardAmount("coin", CoinRewardText(reward.Coins), start, area, scale);
}

void AchievementScene::DrawRewardAmount(const char* icon, const std::u16string& amount, float startX, const Rect& area,
                                        float scale) {
  const GUIControl* control = Lookup.Find(*this, icon);
  // The amount's place comes from the icon's size, so without the control neither is drawn. If
  // only the texture is missing, the amount still appears in its place.
  if (!control) return;
  Point size = control->GetSize();
  float iconX = startX + size.x * IconStep;
  if (control->Texture) {
    Graphics.BindTexture(control->Texture);
    Graphics.DrawQuadCentered({iconX, area.Center().y}, size, WholeImage, Color::White);
  }
  // For an icon 100 pixels wide starting at 0, the centre is at 51 and the amount starts at 102.
  float textX = iconX + size.x * IconStep;
  DrawTextFromLeft(amount, {textX, area.top, area.right, area.bottom}, scale);
}

Rect AchievementScene::TemplateRect(const std::string& name, const Point& offset) {
  return MovedBy(Lookup.RectOf(*this, name), offset);
}

// Gives the distance from the template to the entry, by which the entry's parts are moved. With
// the template's corner at (100, 200) and the entry at (100, 350), they move by (0, 150).
Point AchievementScene::EntryOffset(const AchievementEntry& entry) {
  Rect origin = Lookup.RectOf(*this, EntryTemplate);
  return {entry.X - origin.left, entry.Y - origin.top};
}
