/*
 * Reshapes linear progress; the ends 0 and 1 stay where they are.
 */
#include "engine/fx/Easing.h"

float ApplyEasing(int easing, float u) {
  switch (easing) {
    case EaseIn:
      return u * u;
    case EaseOut:
      return 2 * u / (u + 1);
    case EaseInOut:
      // Both halves give 0.5 at u = 0.5, so there is no jump.
      return u < 0.5f ? 2 * u * u : 1.5f - 1 / (2 * u);
    default:
      return u;
  }
}
