#pragma once

#include <memory>
#include <vector>

#include "engine/gui/GUIElement.h"

// The list of on-screen elements, in creation order; the last one is the topmost. The registry
// owns its elements: one leaves, and is deleted, at the end of the update after it was queued for
// removal, or when all are deleted. Scenes keep plain pointers and clear them when theirs go.
class GUIRegistry {
 public:
  GUIRegistry() = default;
  GUIRegistry(const GUIRegistry&) = delete;
  GUIRegistry& operator=(const GUIRegistry&) = delete;

  // Takes the element; it becomes the topmost. Null adds nothing.
  template <typename Element>
  Element* Add(std::unique_ptr<Element> element) {
    Element* added = element.get();
    if (added) Elements.push_back(std::move(element));
    return added;
  }

  // Once per frame: every visible element's update in list order, then the queued elements leave.
  void Update();

  // The topmost visible element that takes the touch, or null. For a release that is the
  // clicked element, which scenes compare with their buttons.
  GUIElement* TouchDown(float x, float y);
  GUIElement* TouchMove(float x, float y);
  GUIElement* TouchUp(float x, float y);

  // The element stays, drawn and touchable, until the end of the next update.
  void QueueRemoval(GUIElement* element);
  // Queues every element that is not frozen, so that only a covered scene's elements remain.
  void RemoveUnfrozen();
  // A dialog now covers the scene at that place among the scenes on screen (the bottom one is 1),
  // whose elements are those not frozen yet: they freeze with it. Thawing gives them back.
  void Freeze(int level);
  void Thaw(int level);
  void ClearRemovalQueue();
  // Deletes every element at once, queued ones included.
  void DeleteAll();

  // The two draw passes of a frame: the elements frozen with the scene right beneath the current
  // one (none when no scene lies beneath it), then those not frozen after the scene's foreground.
  void DrawFrozen();
  void DrawUnfrozen();
  // The elements frozen with the scene at that place, for a dialog that lies under another one to
  // draw with the scene beneath it; nothing for level 0.
  void DrawFrozen(int level);

  std::vector<std::unique_ptr<GUIElement>> Elements;
  std::vector<GUIElement*> RemovalQueue;

 private:
  template <typename Touch>
  GUIElement* OfferTopDown(Touch touch);
  // Visible elements that are frozen at the level (0: those not frozen), in list order.
  void DrawPass(int level);
  void RemoveQueued();
};
