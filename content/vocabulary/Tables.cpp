/*
 * Turns rows into things: note writes through a member pointer, and add copies each row's thing
 * and stamps its kind.
 */
#include "vocabulary/Tables.h"

namespace content::tables {

Row::Row(const char* name)
    : m_thing{.name = name, .icon = name}
{
}

void Row::note(Reference reference)
{
    m_thing.*reference.field = reference.name;
}

void add(Table& table, Kind kind, std::initializer_list<Row> rows)
{
    for (const Row& row : rows)
        table.emplace_back(row.thing()).kind = kind;
}

}
