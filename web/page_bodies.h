// The camera bodies the page fetched (camera-bodies.txt), one table for the planning camera's body
// field and the Photo tool's rule by body; none until the page has fetched it.
#pragma once

#include <cstddef>
#include <string>

#include "photo/camera_bodies.h"
#include "photo/table_bodies.h"

namespace calvora {

// Reads the fetched table in place of any read before; the number of bodies it holds.
std::size_t LoadPageBodies(const std::string& table);
// The table read, or null before it was fetched.
const TableBodies* LoadedPageBodies();
// The table read, or bodies that find none before it was fetched.
const CameraBodies& PageBodies();

}  // namespace calvora
