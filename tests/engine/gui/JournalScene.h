#pragma once

#include <string>
#include <vector>

#include "engine/gui/BaseScene.h"

// A scene that writes its life into a journal shared by the scenes of a test: "menu open",
// "menu close", "game resume", "game deactivate", ...
class JournalScene : public BaseScene {
 public:
  JournalScene(std::string name, std::vector<std::string>& journal) : Name(std::move(name)), Journal(journal) {}

  void Open() override {
    Note("open");
    BaseScene::Open();
  }
  void Close(bool returning) override {
    Note(returning ? "close returning" : "close");
    BaseScene::Close(returning);
  }
  void Resume() override {
    Note("resume");
    BaseScene::Resume();
  }
  void Deactivate() override { Note("deactivate"); }
  void Reload() override {
    Note("reload");
    BaseScene::Reload();
  }
  void Draw() override { Note("draw"); }
  void DrawBackground() override { Note("background"); }

  std::string Name;
  std::vector<std::string>& Journal;

 private:
  void Note(const char* what) { Journal.push_back(Name + " " + what); }
};
