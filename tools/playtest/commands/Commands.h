#pragma once

#include "playtest/Games.h"

// Each gives the program's exit status.
namespace plinkwood::commands {

// Answers each line of standard input with one line of JSON.
int drive(const SessionOptions&);
// Puts each game through its trials.
int play(const SessionOptions&, const Selection&);
// Writes pictures of each game at its start, middle and end.
int sheet(const SessionOptions&, const Selection&, const std::string& folder);
// Misuses the app at random.
int monkey(const SessionOptions&, double virtualMinutes);
// Prints how long frames take.
int bench(const SessionOptions&);

}
