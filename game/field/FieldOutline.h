#pragma once

#include <vector>

#include "engine/graphics/TexturedRect.h"

class Field;
class Texture;

// The outline drawn just outside a set of cells from a border image: edge strips along the sides
// that face outwards, with the image's outer corners at their ends, and its inner corners where
// the outline turns inwards. The image holds bands TileBorderWidth pixels wide along its edges
// (its corners the outer corners) and the inner corners as squares twice that size just inside
// them; texture coordinates are relative to the image's pixels.

// The outline of the existing cells (selectionOutline false) or of the marked cells, from the
// cells' Positions. Without the image or its size the rectangles get no texture coordinates.
void BuildBorderQuads(std::vector<TexturedRect>& quads, const Texture* border, const Field& field,
                      bool selectionOutline);

// The field's own outlines with the game's border textures: around the field, and around the
// chain being selected.
void BuildFieldOutline(Field& field);
void BuildSelectionOutline(Field& field);
