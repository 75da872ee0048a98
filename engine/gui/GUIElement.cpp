/*
 * Refuses every touch by default, so elements that only draw need no handlers.
 */
#include "engine/gui/GUIElement.h"

bool GUIElement::TouchDown(float, float) { return false; }

bool GUIElement::TouchMove(float, float) { return false; }

bool GUIElement::TouchUp(float, float) { return false; }
