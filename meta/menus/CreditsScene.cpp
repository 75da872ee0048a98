/*
 * Shows the credits over the map background, rolling them by itself after a pause and letting the
 * player drag them. The control holds lines and scroll offset; this scene moves the offset over
 * time, draws the lines and handles the close button. A touch stops the rolling and a release
 * starts it again. The registry holds the elements, so the scene's pointers are valid only between
 * CreateControls and Deactivate.
 */
#include "meta/menus/CreditsScene.h"

#include <memory>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/shared/SceneText.h"
#include "meta/menus/CreditsControl.h"

namespace {

constexpr const char* Mount = "common_mount";
constexpr const char* Header = "rect_header";
constexpr const char* Clip = "rect_clip";
constexpr const char* CloseControl = "common_button_close";
constexpr const char* CloseLitControl = "common_button_close_hl";
constexpr int TextFont = 0;
constexpr int VersionFont = 3;
constexpr const char* Version = "1.0";
// The art's light text colour: the version stands on the busy background, not on a plate.
constexpr Color VersionColor{0.96f, 0.93f, 0.86f, 1.0f};
// Sizes and places in tiles.
constexpr float TextTiles = 0.5f;
constexpr float VersionTiles = 0.33f;
constexpr float VersionLeftTiles = 0.1f;
constexpr float VersionBottomTiles = 0.5f;
constexpr float MsPerSecond = 1000;

bool Between(float value, float low, float high) { return value >= low && value <= high; }

}  // namespace

CreditsScene::CreditsScene() : MenuScene("CreditsScene") { LayoutNames = {"common", "boosterinfo"}; }

void CreditsScene::Resume() {
  Reload();
  ControlsCreated = true;
  AutoScroll = false;
  AutoScrollDelay = AutoScrollPauseMs;
  BaseScene::Resume();
}

void CreditsScene::Deactivate() {
  DeleteAllElements();
  // CreateControls tells a first build from a change of layout by the Credits pointer, so both
  // pointers must be cleared along with the elements.
  CloseButton = nullptr;
  Credits = nullptr;
}

void CreditsScene::Update() {
  BaseScene::Update();
  // Rolling starts only in the frame where the delay runs out. The delay goes on falling below 0,
  // and without this test a later touch could not stop the rolling, as the next frame would switch
  // it on again.
  bool waiting = AutoScrollDelay > 0;
  AutoScrollDelay -= FrameDeltaMs;
  if (waiting && AutoScrollDelay <= 0) AutoScroll = true;
  if (AutoScroll && Credits) {
    // The speed is per second and the frame time in milliseconds: a 20 ms frame moves the lines by
    // a fiftieth of a second's distance. A falling offset moves them up, and the clamp stops them
    // at the last line.
    Credits->ScrollOffset -= TileSize * AutoScrollTilesPerSecond * FrameDeltaMs / MsPerSecond;
    Credits->ClampScroll();
  }
}

void CreditsScene::OnTouchDown(float x, float y) {
  GUIRegistryInstance.TouchDown(x, y);
  // Rolling stops while the finger is down, so it does not pull against a drag.
  AutoScroll = false;
}

void CreditsScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  if (clicked && clicked == CloseButton) OnBack();
  // Rolling goes on at once from where the drag left the lines, without the opening pause.
  AutoScroll = true;
}

bool CreditsScene::OnBack() {
  GameHandOvers->OpenMapScene();
  return true;
}

void CreditsScene::LoadLayout(bool skipTextures) { LoadCenteredLayout(skipTextures); }

void CreditsScene::CreateControls() {
  Rect clip;
  // Without the clip rectangle neither the credits nor the close button is made.
  if (!ControlRect(Clip, clip)) return;
  // After a new layout the existing elements are moved and resized, which spares reading the file
  // again; the scroll goes back to the top.
  if (Credits) {
    Credits->SetRect(clip);
    MoveButton(CloseButton, CloseControl);
    return;
  }
  Credits = GUIRegistryInstance.Add(std::make_unique<CreditsControl>(clip));
  Credits->Load();
  CloseButton = AddButton(CloseControl, CloseLitControl);
}

void CreditsScene::Draw() {
  DrawMapBackground();
  DrawControl(Mount);
  DrawHeader();
  DrawLines();
  DrawVersion();
}

void CreditsScene::DrawHeader() {
  Rect header;
  if (!ControlRect(Header, header)) return;
  FontManagerPtr->SelectFont(TextFont);
  std::u16string title = LocalizationInstance.GetText("credits");
  DrawTextCentred(title, header.Center(), FitScale(title, {header.Width(), header.Height()}));
}

void CreditsScene::DrawLines() {
  Rect clip;
  if (!Credits || !ControlRect(Clip, clip)) return;
  FontManagerPtr->SelectFont(TextFont);
  // Lines that are partly outside are cut at the rectangle's edge. The push needs its pop, or
  // later drawing would be cut as well.
  Graphics.PushClipRect(clip);
  for (const CreditsLine& line : Credits->Lines) DrawLine(line, clip);
  Graphics.PopClipRect();
}

void CreditsScene::DrawLine(const CreditsLine& line, const Rect& clip) {
  Point centre{line.X + line.Width / 2, line.Y + line.Height / 2};
  bool across = Between(centre.x, clip.left, clip.right);
  // A line counts as visible when its top, centre or bottom lies in the clip. With a clip from 100
  // to 500, a line at 70 that is 40 high has its bottom at 110 and is drawn.
  bool within = Between(line.Y, clip.top, clip.bottom) || Between(centre.y, clip.top, clip.bottom) ||
                Between(line.Y + line.Height, clip.top, clip.bottom);
  if (!across || !within) return;
  if (line.Picture) {
    Graphics.BindTexture(line.Picture);
    Graphics.DrawQuadCentered(centre, {line.Width, line.Height}, WholeImage, Color::White);
    return;
  }
  // Text is half a tile high before the line's own scale: with a tile of 64 pixels that is 32, and
  // 48 for a line at scale 1.5.
  DrawTextCentred(line.Text, centre, FontManagerPtr->ScaleToPixelHeight(TileSize * TextTiles) * line.Scale);
}

void CreditsScene::DrawVersion() {
  FontManagerPtr->SelectFont(VersionFont);
  FontManagerPtr->SetColor(VersionColor);
  std::u16string text = LocalizationInstance.GetText("version") + u" " + WidenString(Version);
  // With a tile of 64 and a screen 768 high, the text starts at x 6.4 and y 768 - 32 = 736, near
  // the bottom-left corner.
  Point corner{TileSize * VersionLeftTiles, Graphics.ScreenHeight - TileSize * VersionBottomTiles};
  FontManagerPtr->DrawText(FontManagerPtr->ScaleToPixelHeight(TileSize * VersionTiles), text, corner, false, false);
}
