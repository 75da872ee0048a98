#pragma once

// An outside network layer that can tell whether the network is usable. Nothing in this game
// attaches one, so the network check always refuses.
class NetworkLayer {
 public:
  virtual ~NetworkLayer() = default;
  virtual bool IsAvailable() = 0;
};
