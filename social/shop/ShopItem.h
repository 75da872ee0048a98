#pragma once

#include "social/services/StoreProduct.h"

class Button;

// One product as the shop shows it, with its buy button (owned by the GUI registry).
struct ShopItem {
  StoreProduct Product;
  ::Button* Button = nullptr;
};
