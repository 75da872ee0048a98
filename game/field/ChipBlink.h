#pragma once

class Field;

// Now and then an idle chip blinks: a wildcard plays its animation, another chip shines.
void RandomBlink(Field& field, float deltaMs);
