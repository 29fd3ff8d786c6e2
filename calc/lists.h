// The three input lists whose entries the reference tables hold: the format, the focal length
// and the aperture.
#pragma once

namespace calvora {

enum class List { Format, Focale, Ouverture };

}  // namespace calvora
