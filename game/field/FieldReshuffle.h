#pragma once

class Field;

// Shuffles the movable chips until the field offers a chain. It gives up, leaving the grid as it
// is, when the chips or the room can never make a chain (CanHaveChain or HasRoom false); after
// too many shuffles without a chain it gives up too, with CanHaveChain false.
void Reshuffle(Field& field, bool animate);
// A random arrangement of the movable chips into ShuffleGrid; other cells hold no cell there.
void PlanShuffle(Field& field);
// Whether ShuffleGrid's chips could make a chain: three of a colour, or three colour chips and a
// wildcard.
bool CountsAllowChain(const Field& field);
// Whether at least three movable cells of the grid are connected.
bool HasConnectedRoom(const Field& field);
void ApplyShuffle(Field& field);
