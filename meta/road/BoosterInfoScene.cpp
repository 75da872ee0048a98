/*
 * Shows the dialog that explains boosters and in-game actions over a dimmed picture of the scene
 * below. The caller sets BoosterList first; the first CreateControls turns it into the entries of
 * the list control, and later calls only place the list and the button again. Draw walks those
 * entries and turns each position into an offset from the entry template, by which DrawInfoAt
 * moves the template's rects and pictures. DrawBoosterInfoEntry uses the same drawing for one
 * entry at a chosen point, without the list control.
 */
#include "meta/road/BoosterInfoScene.h"

#include <algorithm>
#include <memory>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/shared/SceneText.h"
#include "game/state/GameTextures.h"
#include "game/state/InGameAction.h"
#include "meta/MetaServices.h"
#include "meta/road/BoosterInfoControl.h"
#include "meta/road/BoosterInfoTexts.h"
#include "meta/shared/DialogControls.h"
#include "meta/shared/MenuDrawing.h"
#include "meta/shared/ScrollPosition.h"

namespace {

// Font 0, black, writes on the pale plates.
constexpr int TextFont = 0;
constexpr const char* BoosterInfoLayout = "boosterinfo";
constexpr const char* EntryTemplate = "rect_mount_desc";
constexpr const char* DimmerTexture = "tilelocked.png";

constexpr float HeaderShare = 0.6f;
constexpr float NameShare = 0.8f;
// A share of the name's scale, not of the description's own rect: both texts grow and shrink with
// the height of the name's line.
constexpr float DescriptionOfName = 0.9f;

Texture* IconTexture(int id, bool isBooster) {
  if (isBooster) {
    const std::vector<Texture*>& icons = GameTextures.BoosterTextures;
    // Only the upper end is tested: DrawInfoAt has already turned negative ids away, while the
    // list of textures may hold fewer pictures than there are boosters.
    return id < static_cast<int>(icons.size()) ? icons[id] : nullptr;
  }
  // Without a field the gravity counts as down, so an action's icon can be chosen with no level
  // loaded.
  int gravity = CurrentField ? CurrentField->Gravity : GravityDown;
  return LoadInGameActionTextures(id, gravity).Normal;
}

}  // namespace

BoosterInfoScene::BoosterInfoScene() {
  LayoutNames.push_back(CommonLayout);
  LayoutNames.push_back(BoosterInfoLayout);
}

void BoosterInfoScene::Resume() { ResumeDialog(); }

void BoosterInfoScene::Deactivate() {
  // The registry holds the button and the list, so both pointers are cleared together with its
  // elements. A null List also makes the next CreateControls build the list anew from BoosterList.
  GUIRegistryInstance.RemoveUnfrozen();
  CloseButton = nullptr;
  List = nullptr;
  ControlsCreated = false;
}

void BoosterInfoScene::Draw() {
  DrawPictureOver(TextureManagerInstance.FindTexture(DimmerTexture), {0, 0, Graphics.ScreenWidth, Graphics.ScreenHeight},
                  WholeImage);
  Lookup.Draw(*this, DialogMount);
  FontManagerPtr->SelectFont(TextFont);
  Rect header = Lookup.RectOf(*this, DialogHeader);
  std::u16string title = TitleText();
  // As high as the share of the header allows, narrower when a long title would pass its ends.
  float scale =
      std::min(LineFitScale(HeaderShare * header.Height()), FitScale(title, {header.Width(), header.Height()}));
  DrawTextCentred(title, header.Center(), scale);
  if (!List) return;
  if (List->IsTallerThanClip()) DrawScrollBar(Lookup, *this, List->ScrollFraction);
  // Entries hold screen positions, while DrawInfoAt takes an offset from the template: an entry at
  // y 340 with the template at y 100 is drawn 240 lower than the layout has it.
  Rect origin = Lookup.RectOf(*this, EntryTemplate);
  DrawInsideClip(Lookup.RectOf(*this, ListClip), [this, &origin] {
    for (const BoosterInfoEntry& entry : List->Entries) {
      DrawInfoAt({entry.X - origin.left, entry.Y - origin.top}, entry.Id, entry.IsBooster);
    }
  });
}

void BoosterInfoScene::DrawBackground() { DrawUnderlyingScene(); }

void BoosterInfoScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  // The first test matters while CloseButton is null: a release over no element gives null too and
  // would otherwise count as a press of the button.
  if (clicked && clicked == CloseButton) OnBack();
}

bool BoosterInfoScene::OnBack() { return BackToUnderlying(); }

void BoosterInfoScene::LoadLayout(bool skipTextures) { LoadCenteredLayout(skipTextures); }

void BoosterInfoScene::CreateControls() {
  Rect clip = Lookup.RectOf(*this, ListClip);
  Rect mount = Lookup.RectOf(*this, EntryTemplate);
  // Only this first call reads BoosterList into entries. A change of BoosterList while the list
  // exists leaves the entries as they are, though TitleText would follow it at once.
  if (!List) {
    List = GUIRegistryInstance.Add(std::make_unique<BoosterInfoControl>(clip, mount));
    List->Fill(BoosterList);
    CloseButton = GUIRegistryInstance.Add(CreateButton(DialogClose, DialogCloseLit));
    return;
  }
  List->SetRects(clip, mount);
  Lookup.PlaceButton(*this, CloseButton, DialogClose);
}

std::u16string BoosterInfoScene::TitleText() const {
  return LocalizationInstance.GetText(BoosterList.empty() ? "boosterinfo2" : "boosterinfo1");
}

void BoosterInfoScene::DrawInfoAt(const Point& offset, int id, bool isBooster) {
  if (!IsBoosterInfoId(id, isBooster)) return;
  // Tested before the texts are looked up, so entries scrolled out of the window cost neither text
  // nor picture work.
  if (!IsEntryVisible(TemplateRect(EntryTemplate, offset), Lookup.RectOf(*this, ListClip))) return;
  Lookup.DrawAt(*this, "mount_desc", offset);
  DrawEntryTexts(offset, id, isBooster);
  DrawIcon(offset, id, isBooster);
}

void BoosterInfoScene::DrawEntryTexts(const Point& offset, int id, bool isBooster) {
  BoosterInfoText texts = BoosterInfoTexts(id, isBooster);
  FontManagerPtr->SelectFont(TextFont);
  Rect header = TemplateRect("rect_desc_header", offset);
  float scale = LineFitScale(NameShare * header.Height());
  DrawTextFromLeft(texts.Name, header, scale);
  DrawTextFromLeft(texts.Description, TemplateRect("rect_desc_desc", offset), scale * DescriptionOfName);
}

void BoosterInfoScene::DrawIcon(const Point& offset, int id, bool isBooster) {
  const char* mount = isBooster ? "booster_mount" : "ingame_mount";
  const char* icon = isBooster ? "rect_booster" : "rect_ingame";
  Lookup.DrawAt(*this, mount, offset);
  DrawPictureOver(IconTexture(id, isBooster), TemplateRect(icon, offset), WholeImage);
}

Rect BoosterInfoScene::TemplateRect(const std::string& name, const Point& offset) {
  return MovedBy(Lookup.RectOf(*this, name), offset);
}

void DrawBoosterInfoEntry(int id, bool isBooster, const Point& centre) {
  BoosterInfoScene& scene = BoosterInfoSceneInstance;
  // Start-up read the layout uncentred, at the screen size of that moment, and the window may
  // have changed since: the centred layout is read again when the size differs, and centring a
  // centred layout moves nothing.
  scene.LoadLayout(true);
  const GUIControl* origin = scene.FindControl(EntryTemplate);
  if (!origin) return;
  Point at = origin->GetCenter();
  // With the template's centre at x 300 and the wanted point at x 400, the entry moves 100 to the
  // right. The clip test of DrawInfoAt holds here too: a point that puts the entry outside the
  // dialog's list window draws nothing.
  scene.DrawInfoAt({centre.x - at.x, centre.y - at.y}, id, isBooster);
}
