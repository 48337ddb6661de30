#pragma once

namespace content {

class Jobs;

// One job for every row of the tables in sound/tables.
void addSounds(Jobs&);

}
