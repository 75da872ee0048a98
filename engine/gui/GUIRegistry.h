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
  void ClearRemovalQueue();
  // Deletes every element at once, queued ones included.
  void DeleteAll();

  // The two draw passes of a frame: the elements of a covered scene beneath the dialog, then the
  // others after the scene's foreground.
  void DrawFrozen();
  void DrawUnfrozen();

  std::vector<std::unique_ptr<GUIElement>> Elements;
  std::vector<GUIElement*> RemovalQueue;

 private:
  template <typename Touch>
  GUIElement* OfferTopDown(Touch touch);
  void DrawPass(bool frozen);
  void RemoveQueued();
};
