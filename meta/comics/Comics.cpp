/*
 * Fills one comic trigger from its description block's three entries.
 */
#include "meta/comics/Comics.h"

#include "engine/files/DescDocument.h"

void Comics::Read(const DescDocument& block) {
  block.GetString("Level", Level);
  block.GetString("Sequence", Sequence);
  block.GetInt("Condition", Condition);
}
