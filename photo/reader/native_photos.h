// The native front ends' photos: tags read by Exiv2, bodies found in Lensfun.
#pragma once

#include <memory>

#include "photo/photo_source.h"

namespace calvora {

std::unique_ptr<PhotoSource> MakeNativePhotos();

}  // namespace calvora
