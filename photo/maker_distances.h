// The focus distances Exiv2 0.27 decodes from makers' notes, read as Exiv2 prints them. They are
// coarse: a lens's focus encoder has few steps, and some makers record a range.
#pragma once

#include <optional>

#include "photo/photo_inputs.h"
#include "photo/photo_tags.h"
#include "photo/tag_values.h"

namespace calvora {

// The first of these the photo holds with a usable value:
//   Exif.CanonSi.SubjectDistance     Short, 1/100 m; 65535 infinity
//   Exif.NikonLd4/3/2.FocusDistance  Byte v, 0,01 × 10^(v / 40) m
//   Exif.Nikon3/1.FocusDistance      Rational, m (the manual focus distance); 0 unknown
//   Exif.OlympusFi.FocusDistance     Rational, its numerator in mm; all ones infinity
//   Exif.Casio2/Casio.ObjectDistance Long, mm
// A value of 0 is unknown, other values out of range are noted.
std::optional<PhotoDistance> MakerDistance(const PhotoTags& tags, PhotoNotes& notes);

// Whether `key` is one of the tags above.
bool IsMakerDistanceTag(std::string_view key);

// The largest focus distance taken as a figure, m.
inline constexpr Extended kLargestDistance = 1.0e6_ext;

}  // namespace calvora
