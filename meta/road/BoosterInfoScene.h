#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/gui/BaseScene.h"
#include "meta/shared/ControlLookup.h"

class BoosterInfoControl;

// A dialog that explains boosters and in-game actions: a scrolling list of entries, each an icon
// on its mount with the name and the description. Opened over the in-level scene or the booster
// selection, which set BoosterList and the underlying scene first; closing returns there. The one
// instance is BoosterInfoSceneInstance (MetaServices.h).
class BoosterInfoScene : public BaseScene {
 public:
  BoosterInfoScene();

  void Resume() override;
  void Deactivate() override;
  void Draw() override;
  void DrawBackground() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // "boosterinfo1" over a list of boosters, "boosterinfo2" over the level's own list.
  std::u16string TitleText() const;
  // One entry drawn with its template moved by the offset; nothing when the moved entry lies
  // outside the clip window or the id outside its table.
  void DrawInfoAt(const Point& offset, int id, bool isBooster);

  Button* CloseButton = nullptr;
  BoosterInfoControl* List = nullptr;
  // Booster ids to explain; empty for the level's actions and boosters. Set by the caller.
  std::vector<int> BoosterList;

 private:
  void DrawEntryTexts(const Point& offset, int id, bool isBooster);
  void DrawIcon(const Point& offset, int id, bool isBooster);
  Rect TemplateRect(const std::string& name, const Point& offset);

  ControlLookup Lookup{"BoosterInfoScene"};
};

// The entry of a booster or in-game action centred on a point, drawn with the booster
// information's layout (for the not-enough-money dialog).
void DrawBoosterInfoEntry(int id, bool isBooster, const Point& centre);
