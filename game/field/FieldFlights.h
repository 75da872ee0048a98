#pragma once

#include "engine/graphics/Point.h"

class Field;

// The flights that stand in for the chips while the whole field moves: each chip, bonus overlay
// and obstacle of a cell flies as a turning quad of a cell's size along a curve. The drawing
// leaves the cells out meanwhile.

// The midpoint of cells (3, 3) and (4, 4): where whole-field flights pass and bonus flights bend
// towards.
Point FieldCentre(const Field& field);

// Intro: every cell's pieces fly in from a point of the field's outline through its centre, over
// the state's time.
void IntroAnimation(const Field& field);
// After a reshuffle: every movable chip flies from where it was through the centre to its new cell.
void ShuffleAnimation(const Field& field);
// The level's end: every cell's pieces hop up and fall off the bottom of the screen, each cell at
// its own pace.
void ChipsFlyOut(const Field& field);
