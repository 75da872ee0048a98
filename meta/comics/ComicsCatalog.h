#pragma once

#include <string>
#include <vector>

#include "meta/comics/Comics.h"
#include "meta/comics/Sequence.h"

// Every comic of "comics.desc" and the triggers that show them, each in file order. One instance,
// `ComicsCatalogInstance` (MetaServices.h); empty until start-up reads the file.
struct ComicsCatalog {
  std::vector<Sequence> Sequences;
  std::vector<Comics> Triggers;

  void Clear();
};

// Start-up: every "<Sequence>" and "<Comics>" block of the file, appended in order; other blocks
// are passed over. A missing file adds nothing, so no comic is ever shown.
void LoadComics(const std::string& fileName);
// The same over a file's text.
void ReadComics(const std::string& text);
// The first trigger of exactly that level file name and condition; null when none.
const Comics* FindComicTrigger(const std::string& level, int condition);
// The first sequence of exactly that name; null when none.
const Sequence* FindSequence(const std::string& name);
// The sequence a trigger shows; null when the trigger or its sequence is missing.
const Sequence* FindTriggeredSequence(const std::string& level, int condition);
// The layout of a page of the triggered sequence; empty when the trigger, its sequence or the
// page is missing.
std::string GetComicScene(const std::string& level, int condition, int page);
// Frees the renderer's copy of every uploaded page picture; they upload again when drawn.
void UnloadComicTextures();
