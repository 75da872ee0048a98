#pragma once

class DescDocument;
class DescWriter;

// The offers' piece of "settings.txt": the "<Offers>" block with the scheduler's state, written
// and read for whichever implementation of game state's settings-block seam the game installs.
void WriteOffersBlock(DescWriter& settings);
void ReadOffersBlock(const DescDocument& body);
