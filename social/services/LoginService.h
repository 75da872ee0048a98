#pragma once

// The outside login service started with the game.
class LoginService {
 public:
  virtual ~LoginService() = default;
  virtual void Start(bool logInAtStart) = 0;
};
