/*
 * Tries the waiting swap intervals in order of preference when pacing is wanted, and otherwise
 * falls back to immediate swaps.
 */
#include "engine/platform/SwapInterval.h"

#include "engine/platform/DebugLog.h"
#include "engine/platform/Platform.h"

SwapInterval ChooseSwapInterval(Platform& platform, bool paceToDisplay) {
  if (paceToDisplay) {
    // Adaptive goes first because a late frame then need not wait for another refresh.
    for (SwapInterval paced : {SwapInterval::Adaptive, SwapInterval::VerticalSync}) {
      if (platform.SetSwapInterval(static_cast<int>(paced))) return paced;
    }
    DebugLog("Window: the driver offers no vertical sync; the main loop paces the frames itself\n");
  }
  platform.SetSwapInterval(static_cast<int>(SwapInterval::Immediate));
  return SwapInterval::Immediate;
}
