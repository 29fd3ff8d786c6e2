// The 128-bit unsigned integer that GCC and Clang provide, named once for the software
// extended format's exact products and quotients.
#pragma once

namespace calvora {

__extension__ typedef unsigned __int128 U128;

}  // namespace calvora
