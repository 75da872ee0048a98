/*
 * Turns the text of the comics file into two lists, sequences and triggers, and answers lookups
 * over them. A lookup goes in two steps: level and condition give a trigger, whose sequence name
 * then gives the sequence. Reading appends to the shared catalog without clearing it.
 */
#include "meta/comics/ComicsCatalog.h"

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "meta/MetaServices.h"

namespace {
const std::string SequenceTag = "<Sequence>";
const std::string TriggerTag = "<Comics>";
}  // namespace

void ComicsCatalog::Clear() {
  Sequences.clear();
  Triggers.clear();
}

void LoadComics(const std::string& fileName) {
  std::string text;
  if (FileSystemInstance.ReadTextFile(fileName, text, true)) ReadComics(text);
}

void ReadComics(const std::string& text) {
  DescDocument document(text);
  DescDocument body;
  for (const TextPair& block : document.Blocks) {
    if (block.First == SequenceTag) {
      // One body document is reused, its text replaced for each block that is read.
      body.SetText(block.Second);
      ComicsCatalogInstance.Sequences.emplace_back().Read(body);
    } else if (block.First == TriggerTag) {
      body.SetText(block.Second);
      ComicsCatalogInstance.Triggers.emplace_back().Read(body);
    }
  }
}

// The pointer leads into the catalog's vector, so it must not be kept across a later read or
// Clear.
const Comics* FindComicTrigger(const std::string& level, int condition) {
  for (const Comics& trigger : ComicsCatalogInstance.Triggers) {
    if (trigger.Level == level && trigger.Condition == condition) return &trigger;
  }
  return nullptr;
}

const Sequence* FindSequence(const std::string& name) {
  for (const Sequence& sequence : ComicsCatalogInstance.Sequences) {
    if (sequence.Name == name) return &sequence;
  }
  return nullptr;
}

// A trigger may name a sequence that does not exist, so callers check just this one result for
// null.
const Sequence* FindTriggeredSequence(const std::string& level, int condition) {
  const Comics* trigger = FindComicTrigger(level, condition);
  return trigger ? FindSequence(trigger->Sequence) : nullptr;
}

std::string GetComicScene(const std::string& level, int condition, int page) {
  const Sequence* sequence = FindTriggeredSequence(level, condition);
  return sequence ? sequence->SceneName(page) : std::string();
}

void UnloadComicTextures() {
  // Page pictures alone are freed here; avatars and character pictures are left loaded.
  for (const Sequence& sequence : ComicsCatalogInstance.Sequences) {
    for (Texture* page : sequence.PageTextures) TextureManagerInstance.DeleteTextureIfUploaded(page);
  }
}
