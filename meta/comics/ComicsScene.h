#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/BaseScene.h"
#include "meta/shared/ControlLookup.h"

class Texture;
struct Sequence;

// The comic of the current level, page by page: the page's picture over the whole screen, its
// characters placed by the page's layout, and a text box with the speaker's avatar. A release
// turns the page, the skip button leaves; leaving starts the level (Condition 0, the comic before
// it) or goes on to the level-end scene (Condition 1, after it). The one instance is
// ComicsSceneInstance (MetaServices.h).
class ComicsScene : public BaseScene {
 public:
  static constexpr const char* LayoutName = "comicsscene";
  // A page stays this long before a release turns it, so a double click turns one page only.
  static constexpr float PageTurnMs = 500;
  static constexpr int NoPage = -1;

  ComicsScene();

  void Open() override;
  // Shows the first page of the level's comic, or leaves at once when there is none to show.
  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  // After the layouts are read at a new size (or the first time), the text box is stretched to
  // the screen's width and the characters placed on the picture as it covers the screen.
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // The next page when there is one to show, else leaves.
  void NextPage();
  // The comic of LevelName and Condition; null when there is none.
  const Sequence* ShownSequence() const;

  Button* SkipButton = nullptr;
  float PageTimerMs = 0;
  int Page = 0;
  std::string LevelName;
  // Set by whoever switches here.
  int Condition = 0;
  bool FirstLayout = true;

 private:
  bool CanShow(int page) const;
  void DrawCharacters();
  void DrawCharacter(const std::string& scene, const std::string& name);
  void DrawTextBox();
  void DrawAvatar(const Point& offset);
  void DrawPageText(const std::u16string& text, const Point& offset);
  void AdaptControls();
  void StretchToScreenWidth();
  void PlaceCharactersOnPicture();
  void PlaceSkipButton();

  ControlLookup Lookup{"ComicsScene"};
};

// Start-up: "comics1" to "comics51", each that has a layout file, join the comic scene's layouts.
void AddComicPageLayouts();
// The pictures the comic of the level and condition binds as the scene opens and draws its first
// page: its layout's, then the first page's picture, characters and avatar (null where a page has
// none). Only the layout's when the level has no such comic.
std::vector<Texture*> ComicOpeningPictures(const std::string& levelName, int condition);
