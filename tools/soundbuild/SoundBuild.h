#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/soundbuild/Mastering.h"

// Highest peak a written file may decode to, in decibels of full scale.
constexpr double WrittenPeakLimit = -1;

// Builds one sound: reads the description, synthesizes and levels it, encodes it and checks the
// encoded file by decoding it: it must keep its length and peak below WrittenPeakLimit. Writes
// through a temporary file, so a failure leaves no output. False with one line in error that
// names the description. included gets the paths of the files the description included.
bool BuildSound(const std::string& description, const std::string& output, const MasteringTargets& targets,
                std::vector<std::string>& included, std::string& error);

// The tool's command line, "<description> <output.ogg> [<depfile>]": 0 when the file was
// written, else 1 with one line on errors. The depfile (as make and Ninja read them) names the
// description and every file it included, so the build knows what the sound depends on.
int RunSoundBuild(const std::vector<std::string>& arguments, std::ostream& errors);
