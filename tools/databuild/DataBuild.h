#pragma once

#include <string>
#include <vector>

// One file of the game's data sources: where it is and where it goes in the data folder.
struct DataSource {
  std::string Path;
  std::string Relative;
};

// An input folder contributes its whole tree, an input file itself at the top of the data
// folder. Fails on a missing input or on two sources for the same place.
bool GatherDataSources(const std::vector<std::string>& inputs, std::vector<DataSource>& sources, std::string& error);

// Assembles the runtime data folder from the inputs, each file as the data file rules say, and
// removes files that no source produces any more. Refuses an output folder that holds an input
// or lies inside one, two sources with the same bare name (the game would find only one), and
// string tables that are not UTF-8.
bool BuildDataFolder(const std::vector<std::string>& inputs, const std::string& output, std::string& error);

// A save file as a person can read it: narrow saves unscrambled, UTF-16 saves (those that start
// with a byte-order mark) unscrambled and given as UTF-8.
bool UnscrambleSaveFile(const std::string& path, std::string& readable, std::string& error);
