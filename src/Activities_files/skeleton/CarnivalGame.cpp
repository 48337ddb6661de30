/*
 * Keeps a single integer in a stored object, which `store` writes and flushes and `storedNumber`
 * reads back.
 */
#include "Activities_files/skeleton/CarnivalGame.h"

#include "core/PlatformAccess.h"

namespace plinkwood::carnivalGame {

namespace {

constexpr auto key = "carnivalGame_data";

StoredObject& record()
{
    return storedObject("carnivalGame");
}

}

std::optional<int> storedNumber()
{
    return record().integer(key);
}

void store(int number)
{
    record().setInteger(key, number);
    record().flush();
}

}
