#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/gui/GUIControl.h"
#include "engine/gui/SceneState.h"
#include "engine/platform/SceneInput.h"

class Button;
class ButtonWithText;
class GUIElement;

// A screen or dialog of the game: one global instance of a class derived from this. The current
// scene is updated, drawn and fed with input; a dialog opened over another scene keeps that scene
// alive beneath it and draws it first. Scenes live for the whole run. Times are milliseconds,
// positions screen pixels.
class BaseScene : public SceneInput {
 public:
  static constexpr float UnknownLayoutSize = -1;

  // Enters the scene fresh; the base resumes it.
  virtual void Open();
  // Leaves it: every particle emitter stopped, uncovered, deactivated, hidden, its underlying scene
  // forgotten.
  virtual void Close(bool returning);
  // Brings it back through appearing to shown, uncovered.
  virtual void Resume();
  // Scenes release or freeze their GUI elements here and forget their buttons.
  virtual void Deactivate() {}
  // The appear and disappear step; derived scenes that animate call it first.
  virtual void Update();
  // The foreground pass.
  virtual void Draw() {}
  virtual void DrawBackground() {}
  void OnTouchDown(float x, float y) override;
  void OnTouchMove(float x, float y) override;
  // Scenes ask the GUI registry for the clicked element and compare it with their buttons. A scene
  // answers once: after its answer no release reaches it until the answer is carried out.
  void OnTouchUp(float, float) override {}
  void OnTouchCancel() override {}
  // True when the scene handled the back request.
  virtual bool OnBack() { return false; }
  // After a change of screen size: layout, controls, then the scene beneath.
  virtual void Reload();
  // The window was deactivated.
  void OnPause() override {}
  // Asked of the current scene: it has asked for a switch that the hand-over has not carried out
  // yet, the quit is posted, or it spent or paid something in this frame (AnswerWithoutSwitch).
  bool HasAnswered() const final;
  // Reads the layouts again when the screen size changed (or nothing is loaded yet), then, unless
  // skipped, uploads the textures of the controls that want them.
  virtual void LoadLayout(bool skipTextures);
  virtual bool WantsTexture(const GUIControl&) { return true; }
  // Frees the renderer copies of this scene's own control textures (not the shared ones).
  virtual void UnloadTextures();
  // Scenes create their buttons here.
  virtual void CreateControls() {}
  virtual void HideSocialButtons();

  // Shows the scene: at once when none is current, otherwise at the next frames' hand-over (a
  // later request replaces an earlier one). Nothing for the current scene. A caller opening a
  // dialog sets the dialog's UnderlyingScene to itself first.
  void SwitchTo();
  // The first control of exactly that name, or null.
  GUIControl* FindControl(const std::string& name);
  // The layout file of the index: the name, "_h" or "_v" by the screen's shape for the game and
  // friends layouts, ".desc"; empty for an index out of range.
  std::string LayoutFileName(size_t index) const;
  void LoadControlTextures();
  // A button on the normal control's place with the two controls' textures, for the caller to add
  // to the GUI registry. Null, with a log line, when the layout lacks either control.
  std::unique_ptr<Button> CreateButton(const std::string& normalName, const std::string& highlightedName);
  // The same for a button with an empty text, added to the GUI registry here; null when the
  // layout lacks either control.
  ButtonWithText* CreateButtonWithText(const std::string& normalName, const std::string& highlightedName);
  // This scene lies beneath the current one, directly or two dialogs down.
  bool IsCoveredByCurrent() const;
  // This scene's place among the scenes on screen: 1 when it lies over none, else one above its
  // underlying scene. Its GUI elements freeze at that level while a dialog covers it.
  int StackLevel() const;
  // For a Deactivate of a scene that stays on screen beneath its dialogs: while one covers it, the
  // elements not frozen yet (this scene's) freeze at its place, to be drawn beneath the dialog and
  // to take no touches, and the answer is true; false for any other leave. They thaw when the scene
  // is resumed or closed; a scene still frozen beneath a dialog the game leaves for another scene
  // is closed with it.
  bool FreezeUnderDialog();
  // The place its elements froze at beneath a dialog; 0 while none are frozen.
  int FrozenLevel() const { return FrozenAt; }
  // Moves every control but the resource bar's ("res_") so that the mount centre sits in the
  // screen's middle, lowered by the resource bar's centre when asked.
  void CenterOnMount(const Point& mountCenter, bool lowerByBar);
  // Moves the resource bar's controls so that "res_mount" is centred in x, or follows the friends
  // panel ("fol_mount") when asked.
  void CenterResourceBar(bool followFriendsPanel);

  // Shared bodies of dialogs and centred scenes.
  // The elements frozen with the dialog come back, placed anew, and it appears.
  void ResumeDialog();
  bool BackToUnderlying();
  void DrawUnderlyingScene();
  // A scene beneath this dialog drawn whole: its background, its foreground and, while this dialog
  // lies under another one, its frozen elements, so that this dialog's veil dims all of it alike
  // (beneath the current dialog the frame draw's frozen pass draws them).
  void DrawSceneBeneath(BaseScene& beneath);
  // Layout centred on "common_mount"; without that control it stays as designed (and logged).
  void LoadCenteredLayout(bool skipTextures);

  BaseScene* UnderlyingScene = nullptr;
  std::vector<std::string> LayoutNames;
  GUIElement* FacebookButton = nullptr;
  GUIElement* VKontakteButton = nullptr;
  Button* AddGoldButton = nullptr;
  Button* AddCoinsButton = nullptr;
  Button* AddEnergyButton = nullptr;
  // A dialog covers the scene: set by the hand-over that opens one over it (the in-level scene sets
  // it as it asks for one), cleared when the scene is resumed or closed.
  bool Covered = false;
  bool ControlsCreated = false;
  float LayoutWidth = UnknownLayoutSize;
  float LayoutHeight = UnknownLayoutSize;
  SceneState State = SceneHidden;
  SceneState TargetState = SceneHidden;
  // Time left before the next state change; derived scenes set it to stretch a state.
  float TransitionTimer = 0;
  // Added to every control's position; 0 after every base update.
  float DrawOffsetX = 0;
  float DrawOffsetY = 0;
  std::vector<GUIControl> Controls;

 protected:
  // A release that spent or paid something without asking for a switch has answered too, until
  // the next frame: a second click of a double click pays nothing more, a later one may.
  void AnswerWithoutSwitch();

 private:
  // Where a button of two layout controls goes, and its two images.
  struct ButtonPlace {
    bool Found = false;
    Point Centre;
    Point Size;
    Texture* Normal = nullptr;
    Texture* Highlighted = nullptr;
  };

  ButtonPlace FindButtonPlace(const std::string& normalName, const std::string& highlightedName);
  // No dialog covers the scene any more: what it kept frozen beneath one thaws.
  void Uncover();
  // FindControl for the controls a scene can't do without: a missing one is logged.
  const GUIControl* RequireControl(const std::string& name);
  void ReadLayouts();
  void MoveControls(const Point& by, bool resourceBar);

  int FrozenAt = 0;
};

// The hand-over, once per frame: fades the current scene out and, once it is hidden, makes the
// pending scene current: a dialog over the current scene only deactivates it, any other switch
// closes it; the scene a dialog returns to is resumed, any other opened. An answer of the last
// frame that asked for no switch is over.
void ProcessPendingScene();
