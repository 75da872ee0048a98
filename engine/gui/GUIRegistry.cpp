#include "engine/gui/GUIRegistry.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/gui/BaseScene.h"

void GUIRegistry::Update() {
  // Elements added by an update wait for the next frame.
  size_t count = Elements.size();
  for (size_t i = 0; i < count && i < Elements.size(); ++i) {
    if (Elements[i]->Visible) Elements[i]->Update();
  }
  RemoveQueued();
}

template <typename Touch>
GUIElement* GUIRegistry::OfferTopDown(Touch touch) {
  // By index, as a touch handler may add elements.
  for (size_t i = Elements.size(); i-- > 0;) {
    GUIElement* element = Elements[i].get();
    if (element->Visible && touch(*element)) return element;
  }
  return nullptr;
}

GUIElement* GUIRegistry::TouchDown(float x, float y) {
  return OfferTopDown([x, y](GUIElement& element) { return element.TouchDown(x, y); });
}

GUIElement* GUIRegistry::TouchMove(float x, float y) {
  return OfferTopDown([x, y](GUIElement& element) { return element.TouchMove(x, y); });
}

GUIElement* GUIRegistry::TouchUp(float x, float y) {
  return OfferTopDown([x, y](GUIElement& element) { return element.TouchUp(x, y); });
}

void GUIRegistry::QueueRemoval(GUIElement* element) { RemovalQueue.push_back(element); }

void GUIRegistry::RemoveUnfrozen() {
  for (const auto& element : Elements) {
    if (!element->Frozen) RemovalQueue.push_back(element.get());
  }
}

void GUIRegistry::Freeze(int level) {
  for (const auto& element : Elements) {
    if (!element->Frozen) element->Frozen = level;
  }
}

void GUIRegistry::Thaw(int level) {
  for (const auto& element : Elements) {
    if (element->Frozen == level) element->Frozen = 0;
  }
}

void GUIRegistry::ClearRemovalQueue() { RemovalQueue.clear(); }

void GUIRegistry::DeleteAll() {
  // The queue would otherwise keep pointers to deleted elements.
  RemovalQueue.clear();
  Elements.clear();
}

void GUIRegistry::DrawFrozen() {
  // The scene right beneath the current one, and no other: elements a scene the game has left
  // still held frozen are never drawn over the scenes that followed it.
  const BaseScene* beneath = CurrentScene ? CurrentScene->UnderlyingScene : nullptr;
  if (beneath) DrawFrozen(beneath->FrozenLevel());
}

void GUIRegistry::DrawUnfrozen() { DrawPass(0); }

void GUIRegistry::DrawFrozen(int level) {
  // Level 0 is the elements' that are not frozen, the other pass's.
  if (level > 0) DrawPass(level);
}

void GUIRegistry::DrawPass(int level) {
  for (const auto& element : Elements) {
    if (element->Visible && element->Frozen == level) element->Draw();
  }
}

void GUIRegistry::RemoveQueued() {
  std::vector<GUIElement*> queued;
  queued.swap(RemovalQueue);
  for (GUIElement* element : queued) {
    // From the top down; an element queued twice is gone the second time.
    auto found = std::find_if(Elements.rbegin(), Elements.rend(),
                              [element](const auto& owned) { return owned.get() == element; });
    if (found != Elements.rend()) Elements.erase(std::next(found).base());
  }
}
