#pragma once

#include <vector>

#include "game/field/Cell.h"

class Field;

// Obstacles take a hit when their own cell is removed and one from each chain or detonated cell
// next to them (never from a struck neighbour). Returns the hits; with countOnly nothing is hit.
int HitObstacles(Field& field, bool countOnly);
// The up to eight cells around a cell that are cells of the grid, in row then column order; with
// markedOnly only chain and detonated cells, with freeOnly only chips free to receive an obstacle.
void NeighbourCells(const Field& field, Cell cell, bool markedOnly, bool freeOnly, std::vector<Cell>& cells);
bool IsTargetOfMovingObstacle(const Field& field, Cell cell);
// A dynamic obstacle whose wait ran out starts moving to a random free neighbour, if it has one.
void MoveObstacle(Field& field, Cell cell);
// One removal pass for the dynamic obstacles that count passes.
void TickObstacleMoves(Field& field);
