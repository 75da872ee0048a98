#pragma once

#include <string>
#include <vector>

#include "social/services/StoreProduct.h"

// The outside store: the operations the game calls, in the order of its interface. A purchase's
// result comes back on the main thread.
class StoreHost {
 public:
  virtual ~StoreHost() = default;
  virtual void OnCatalogueReady() = 0;
  virtual void Shutdown() = 0;
  // Every frame.
  virtual void Update() = 0;
  virtual void RequestProducts(const std::vector<std::string>& productIds) = 0;
  virtual void Purchase(const StoreProduct& product) = 0;
};
