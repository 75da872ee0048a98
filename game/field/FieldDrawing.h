#pragma once

#include <vector>

#include "engine/graphics/TexturedRect.h"

class Field;
class Tile;

// The field as the in-level scene draws it every frame, in this order: its outline, the cell
// backgrounds, the chips, their bonus overlays, the selection's outline, the obstacles with their
// hit points, and the cells the tutorial's step locks.
void DrawField(const Field& field);
// Its still part, drawn first: the outline and the cell backgrounds, the selected cells lit or
// (for a picture of the board that stays while a selection comes and goes) as the others.
void DrawFieldBoard(const Field& field, bool lightSelection);
// What stands on the board, drawn over it: the rest of DrawField.
void DrawFieldPieces(const Field& field);
// Whether a cell's background is drawn lit for the selection.
bool IsLitCell(const Field& field, const Tile& tile);
// Whether the cell backgrounds turn (the level's end).
bool CellsTurn(const Field& field);

// How far the field's state has come, as the drawing animates it: 1 in Play; otherwise the time
// left as a share of the state's time, running down to 0; a waiting state grows slowly from 0.
float StateProgress(const Field& field);

// One cell's background for its tile layers, or lit while it is selected: appended to the batch,
// drawn later with the chip atlas the backgrounds are regions of. While the level ends won or
// failed it is drawn at once, turning a full turn over the pause.
void DrawTileBackground(const Field& field, const Tile& tile, float size, float progress,
                        std::vector<TexturedRect>& batch);

// One cell's obstacle, moving with it between two cells, and its hit points.
void DrawObstacle(const Field& field, const Tile& tile, float size);
