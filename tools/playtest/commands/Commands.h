#pragma once

#include "playtest/Session.h"

// Each gives the program's exit status.
namespace plinkwood::commands {

// Answers each line of standard input with one line of JSON.
int drive(const SessionOptions&);

}
