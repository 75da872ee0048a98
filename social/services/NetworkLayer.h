#pragma once

// An outside network layer the network check may ask; nothing in the game attaches one.
class NetworkLayer {
 public:
  virtual ~NetworkLayer() = default;
  virtual bool IsUsable() = 0;
};
