#pragma once

#include <string>

// One product of the outside store as the shop lists it.
struct StoreProduct {
  std::string Id;
  std::u16string Title;
  // The text shown as the price.
  std::u16string Price;
  bool IsVideo = false;
};
