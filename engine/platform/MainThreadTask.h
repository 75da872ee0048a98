#pragma once

// Work handed to the main thread; the frame update runs it and then deletes it.
class MainThreadTask {
 public:
  virtual ~MainThreadTask() = default;
  virtual void Run() = 0;
};
