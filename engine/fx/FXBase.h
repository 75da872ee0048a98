#pragma once

// A short timed visual effect. Its time counts down by the frame delta; the effect host deletes it
// once it reports itself finished. Times are milliseconds.
class FXBase {
 public:
  virtual ~FXBase() = default;
  virtual bool IsFinished();
  // Finished at the next host update.
  virtual void Finish();
  virtual void Update();
  virtual void Draw() {}
  // Called by whoever appends the effect to the host's active list, before its first update.
  virtual void OnStarted() {}
  // Called by the host just before it deletes the finished effect.
  virtual void OnFinished() {}

  // 0 at the start, 1 at the end; an effect without duration is at its end.
  float Progress() const;

 protected:
  // The count-down of effects that may loop: a looping one starts again instead of stopping at 0.
  void CountDown(bool loop);

 public:
  float TimeLeft = 0;
  float Duration = 1;
  // Layers 2 to 5 are drawn by the frame; 0 and 1 only by the scenes that use them.
  int Layer = 0;
};
