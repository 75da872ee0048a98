/*
 * Runs a comic from its first page to the hand-over to the next scene. Resume finds the level's
 * comic and starts the page timer; releases then turn pages until no picture is left, and OnBack
 * picks the scene that follows. Drawing goes from back to front: picture, characters, text box.
 * Control rectangles come from the layouts and are adapted in place to the screen, so that step
 * must follow a fresh read. Condition has to be set before the scene opens, because the comic, its
 * texts and the exit depend on it.
 */
#include "meta/comics/ComicsScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "engine/text/TextBox.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "game/shared/SceneText.h"
#include "game/state/LevelTexts.h"
#include "game/state/SoundCues.h"
#include "meta/MetaServices.h"
#include "meta/comics/ComicsCatalog.h"
#include "meta/shared/LayoutPictures.h"
#include "meta/shared/MenuDrawing.h"
#include "meta/shared/ScrollPosition.h"

namespace {

// Font 0, black, writes on the pale plates.
constexpr int TextFont = 0;
// A page's text is sized for the two lines its writer breaks it into; it shrinks, and breaks
// further where it needs, to fit its box.
constexpr int PageTextLines = 2;
constexpr int FirstPageLayout = 1;
constexpr int LastPageLayout = 51;
constexpr const char* PageLayoutStem = "comics";
constexpr const char* LayoutExtension = ".desc";

constexpr const char* TextBoxAnchor = "rect_mount";
constexpr const char* TextBoxMount = "text_mount";
constexpr const char* TextBoxLine = "line_up";
constexpr const char* TextRect = "rect_text";
constexpr const char* AvatarRectPrefix = "rect_";
constexpr const char* SkipNormal = "button_skip";
constexpr const char* SkipHighlighted = "button_skip_hl";
constexpr const char* CharacterMark = "pers_";
constexpr const char* CharacterPrefix = "_pers_";
constexpr const char* MirroredSuffix = "_flip";
constexpr const char* CharacterTextureStem = "pers_";
constexpr const char* CharacterExtension = ".png";
// Controls that keep their width: avatars, characters and buttons.
constexpr const char* KeepWidthMarks[] = {"rect_ava", "pers_", "button"};
constexpr const char* ButtonMark = "button";
// The skip button stands this many of its own sizes in from the top-right corner.
constexpr float SkipButtonInset = 0.6f;
// The text box sits at the bottom: its anchor's centre moves to height - this x its height.
constexpr float TextBoxLift = 1.5f;
// Left and right texture edges are swapped, which turns the picture to face the other way.
constexpr Rect Mirrored{1, 0, 0, 1};
const std::string NoSizeSuffix;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

Texture* CharacterTexture(const std::string& name) {
  return TextureManagerInstance.FindTextureVariant(CharacterTextureStem + name + CharacterExtension, NoSizeSuffix);
}

}  // namespace

ComicsScene::ComicsScene() { LayoutNames.push_back(LayoutName); }

void ComicsScene::Open() {
  PlayMusicCue(MusicComicsCue);
  Resume();
}

void ComicsScene::Resume() {
  Reload();
  ControlsCreated = true;
  LevelName = LevelFileName(CurrentLevelId);
  Page = 0;
  PageTimerMs = PageTurnMs;
  // With no first picture the scene leaves at once. NoPage is out of range for the sequence, so a
  // draw before the switch finds no picture, characters or avatar.
  if (!CanShow(Page)) {
    Page = NoPage;
    OnBack();
  }
  BaseScene::Resume();
}

void ComicsScene::Deactivate() {
  UnloadComicTextures();
  // The mount's texture has to be looked up and freed by itself, as the catalog's unload covers
  // page pictures only.
  if (const GUIControl* mount = FindControl(TextBoxMount)) TextureManagerInstance.DeleteTextureIfUploaded(mount->Texture);
  GUIRegistryInstance.ClearRemovalQueue();
  GUIRegistryInstance.DeleteAll();
  // The registry's elements are gone by now. A null pointer makes CreateControls build a new
  // button at the next opening instead of placing the old one.
  SkipButton = nullptr;
  ControlsCreated = false;
}

void ComicsScene::Update() {
  BaseScene::Update();
  // The timer stops at 0, which is the value that lets a release turn the page.
  PageTimerMs = std::max(0.0f, PageTimerMs - FrameDeltaMs);
}

void ComicsScene::Draw() {
  const Sequence* sequence = ShownSequence();
  Texture* page = sequence ? sequence->PageTexture(Page) : nullptr;
  // No page while the scene leaves: the screen stays dark.
  if (page) {
    Graphics.BindTexture(page);
    Graphics.DrawFullScreenAt({Graphics.ScreenWidth / 2, Graphics.ScreenHeight / 2});
  }
  DrawCharacters();
  DrawTextBox();
}

void ComicsScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  // The skip button is checked before the timer, so it works even during a page's first 500 ms.
  if (clicked && clicked == SkipButton) {
    OnBack();
    return;
  }
  if (PageTimerMs <= 0) NextPage();
}

bool ComicsScene::OnBack() {
  if (Condition != Comics::BeforeLevel) {
    GameHandOvers->OpenLevelEndScene();
  } else {
    GameHandOvers->OpenLevelScene();
  }
  return true;
}

void ComicsScene::LoadLayout(bool skipTextures) {
  // Compared before the base reads the layouts, as it keeps the new size.
  bool resized = FirstLayout || Graphics.ScreenWidth != LayoutWidth || Graphics.ScreenHeight != LayoutHeight;
  BaseScene::LoadLayout(skipTextures);
  // Adapting multiplies the rectangles where they stand, so a second run over the same controls
  // would stretch them twice.
  if (!resized) return;
  AdaptControls();
  FirstLayout = false;
}

void ComicsScene::CreateControls() {
  // A button that already exists is kept and only placed again, so a repeated call does not add a
  // second one.
  if (!SkipButton) SkipButton = GUIRegistryInstance.Add(CreateButton(SkipNormal, SkipHighlighted));
  PlaceSkipButton();
}

void ComicsScene::NextPage() {
  // The shown page is remembered because the next one may not exist. Going back to it keeps the
  // last picture on screen while the scene leaves, and the restarted timer holds off another
  // release for 500 ms.
  int shown = Page;
  ++Page;
  PageTimerMs = PageTurnMs;
  if (CanShow(Page)) return;
  Page = shown;
  OnBack();
}

const Sequence* ComicsScene::ShownSequence() const { return FindTriggeredSequence(LevelName, Condition); }

bool ComicsScene::CanShow(int page) const {
  const Sequence* sequence = ShownSequence();
  // A page whose picture was not found counts as not there, so the comic ends at it even when
  // later pages have pictures.
  return sequence && sequence->PageTexture(page);
}

void ComicsScene::DrawCharacters() {
  const Sequence* sequence = ShownSequence();
  if (!sequence) return;
  std::string scene = GetComicScene(LevelName, Condition, Page);
  for (const std::string& name : sequence->GetCharacters(Page)) DrawCharacter(scene, name);
}

void ComicsScene::DrawCharacter(const std::string& scene, const std::string& name) {
  // The page's layout name makes the control unique to the page: layout "comics3" and a character
  // "bob" give "comics3_pers_bob", or "comics3_pers_bob_flip" when he faces the other way.
  std::string controlName = scene + CharacterPrefix + name;
  const GUIControl* control = FindControl(controlName);
  bool mirrored = !control;
  // A character facing the other way is placed under the name with "_flip".
  if (mirrored) control = FindControl(controlName + MirroredSuffix);
  // The gap is logged once both names have failed, since a missing plain name alone is normal for
  // a mirrored character.
  if (!control) {
    Lookup.LogMissing(controlName);
    return;
  }
  DrawPictureOver(CharacterTexture(name), control->GetRect(), mirrored ? Mirrored : WholeImage);
}

void ComicsScene::DrawTextBox() {
  // Pages count from 0 here and from 1 in the texts. The second argument tells the texts after a
  // level from those before it.
  std::u16string text = GetComicsText(Page + 1, Condition != Comics::BeforeLevel);
  if (text.empty()) return;
  const GUIControl* anchor = Lookup.Find(*this, TextBoxAnchor);
  if (!anchor) return;
  Point centre = anchor->GetCenter();
  // This is a shift added to layout positions, shared by all parts of the box so that they keep
  // their places relative to each other. On a screen 768 high, an anchor centre at y 100 gives 768
  // - 150 = 618, which takes that centre to y 718; across, the centre lands in the middle of the
  // screen.
  Point offset{Graphics.ScreenWidth / 2 - centre.x, Graphics.ScreenHeight - TextBoxLift * centre.y};
  Lookup.DrawAt(*this, TextBoxMount, offset);
  Lookup.DrawAt(*this, TextBoxLine, offset);
  DrawAvatar(offset);
  DrawPageText(text, offset);
}

void ComicsScene::DrawAvatar(const Point& offset) {
  const Sequence* sequence = ShownSequence();
  Texture* avatar = sequence ? sequence->AvatarTexture(Page) : nullptr;
  if (!avatar) return;
  std::string stem;
  std::string extension;
  // The avatar's texture name picks its place: "ava3.png" has the stem "ava3" and goes to the
  // control "rect_ava3". Different speakers can thus stand at different spots.
  SplitExtension(avatar->Name, stem, extension);
  if (const GUIControl* place = Lookup.Find(*this, AvatarRectPrefix + stem)) {
    DrawPictureOver(avatar, MovedBy(place->GetRect(), offset), WholeImage);
  }
}

void ComicsScene::DrawPageText(const std::u16string& text, const Point& offset) {
  const GUIControl* place = Lookup.Find(*this, TextRect);
  if (!place) return;
  Rect rect = MovedBy(place->GetRect(), offset);
  FontManagerPtr->SelectFont(TextFont);
  TextBox::DrawCentred(text, rect, TextBox::ScaleForLines(rect.Height(), PageTextLines));
}

// The two steps work on separate controls: the first passes over names containing "pers_", the
// second takes only those. No control is scaled by both.
void ComicsScene::AdaptControls() {
  StretchToScreenWidth();
  PlaceCharactersOnPicture();
}

void ComicsScene::StretchToScreenWidth() {
  const GUIControl* anchor = Lookup.Find(*this, TextBoxAnchor);
  // Without the anchor's width there is nothing to stretch by.
  if (!anchor || anchor->Rect.Width() <= 0) return;
  // The ratio is fixed before the loop because the anchor is itself among the controls being
  // widened. With a screen 1280 wide and an anchor 1024 wide it is 1.25, so an edge at x 100 moves
  // to 125.
  float stretch = Graphics.ScreenWidth / anchor->Rect.Width();
  for (GUIControl& control : Controls) {
    bool keepsWidth = std::any_of(std::begin(KeepWidthMarks), std::end(KeepWidthMarks),
                                  [&control](const char* mark) { return Contains(control.Name, mark); });
    // A marked control is left out entirely, so its horizontal position stays as well as its
    // width.
    if (keepsWidth) continue;
    control.Rect.left *= stretch;
    control.Rect.right *= stretch;
  }
}

void ComicsScene::PlaceCharactersOnPicture() {
  float width = Graphics.ScreenWidth;
  float height = Graphics.ScreenHeight;
  // The square picture covers the screen: its side is the longer screen side, centred.
  float grow = std::max(width, height) / std::min(width, height);
  // The shift is zero or negative, as the square sticks out equally past both ends of the shorter
  // side. On an 800 x 600 screen the growth is 4/3 and the shift is (0, -100): x 600 goes to 800,
  // while y 300 goes to 400 - 100 and stays at the middle.
  Point shift = width < height ? Point{(width - height) / 2, 0} : Point{0, (height - width) / 2};
  for (GUIControl& control : Controls) {
    // The skip button's controls are kept out by the second test should a button's name contain
    // the character mark.
    if (!Contains(control.Name, CharacterMark) || Contains(control.Name, ButtonMark)) continue;
    Rect& rect = control.Rect;
    rect = {rect.left * grow + shift.x, rect.top * grow + shift.y, rect.right * grow + shift.x,
            rect.bottom * grow + shift.y};
  }
}

void ComicsScene::PlaceSkipButton() {
  const GUIControl* place = Lookup.Find(*this, SkipNormal);
  if (!SkipButton || !place) return;
  Point size = place->GetSize();
  SkipButton->Width = size.x;
  SkipButton->Height = size.y;
  // The inset is measured to the button's centre. A button 100 wide on a screen 1024 wide has its
  // centre at 964, which leaves 10 pixels between its edge and the screen's.
  SkipButton->CenterX = Graphics.ScreenWidth - SkipButtonInset * size.x;
  SkipButton->CenterY = SkipButtonInset * size.y;
}

void AddComicPageLayouts() {
  for (int page = FirstPageLayout; page <= LastPageLayout; ++page) {
    std::string name = PageLayoutStem + std::to_string(page);
    // Gaps in the numbering are allowed, as each file is looked for by itself. Names are appended
    // without a check for duplicates, so this is to be called once.
    if (FileSystemInstance.FindFile(name + LayoutExtension)) ComicsSceneInstance.LayoutNames.push_back(name);
  }
}

std::vector<Texture*> ComicOpeningPictures(const std::string& levelName, int condition) {
  std::vector<Texture*> pictures = LayoutPictures(ComicsSceneInstance);
  const Sequence* sequence = FindTriggeredSequence(levelName, condition);
  if (!sequence) return pictures;
  // This has to match the page that Resume starts with, or the wrong pictures would be listed.
  constexpr int FirstPage = 0;
  pictures.push_back(sequence->PageTexture(FirstPage));
  for (const std::string& name : sequence->GetCharacters(FirstPage)) pictures.push_back(CharacterTexture(name));
  pictures.push_back(sequence->AvatarTexture(FirstPage));
  return pictures;
}
