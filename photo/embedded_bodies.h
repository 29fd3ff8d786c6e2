// The table of camera bodies (table_bodies.h) carried in the program, for the desktop: written
// at build time from Lensfun's database by photo/body_table.py. The page fetches the same table
// instead, when its camera field is first used.
#pragma once

#include <string_view>

namespace calvora {

std::string_view EmbeddedBodyTable();

}  // namespace calvora
