// The rules from a photo's tags to the planning inputs, each with where it came from.
//   Format, by precedence: (a) the body found by make and model (or the one the user named): its
//   crop factor gives the diagonal 43,27 mm / crop and the image's aspect ratio the sides;
//   (b) FocalPlaneX/YResolution in their unit (inch when the tag is absent, as the standard
//   says; cm) with the image's size in pixels; (c) FocalLengthIn35mmFilm / FocalLength as the
//   crop factor. None: no format (the caller may use the user's).
//   Focal length: FocalLength. Aperture: FNumber, else ApertureValue (APEX, N = 2^(AV/2)).
//   Focus distance: SubjectDistance (0 unknown, the all-ones numerator infinity), else the
//   distance Exiv2 decodes from the maker's notes (maker_distances.h), which is coarse.
// A value that is negative, zero, absurdly large or no number counts as missing, with a note.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/extended/extended.h"
#include "photo/camera_bodies.h"
#include "photo/photo_tags.h"
#include "photo/tag_values.h"

namespace calvora {

enum class FormatSource { Lensfun, FocalPlane, Equivalent24x36, Option };
// "lensfun", "plan-focal", "equivalent-24x36", "option"
std::string_view SourceName(FormatSource source);

struct PhotoFormat {
  Extended larg, haut;  // mm: the long side, the short side
  FormatSource source;
};

struct PhotoDistance {
  Extended metres;  // when not infinite
  bool infinite = false;
  std::string tag;      // the tag it was read from (TagName)
  bool coarse = false;  // a maker's focus distance
};

struct PhotoInputs {
  std::string camera;  // make and model as recorded, one blank between
  std::optional<PhotoFormat> format;
  std::optional<Extended> focal;     // mm
  std::optional<Extended> aperture;  // f-number
  std::optional<PhotoDistance> distance;
  PhotoNotes notes;  // what was ignored and what is missing, in French
};

// `namedCrop`: the crop factor of a body the user named, used for rule (a) instead of the
// recorded one.
PhotoInputs InputsOf(const PhotoTags& tags, const CameraBodies& bodies,
                     const std::optional<Extended>& namedCrop);

// The sides of the format whose diagonal is 43,27 mm / `crop`, in the aspect ratio of `pixels`
// (an image's size, or a body's shape such as 3 x 2); a crop factor out of range: a note on `key`.
std::optional<PhotoFormat> FormatOfCrop(Extended crop, const PixelSize& pixels, FormatSource source,
                                        std::string_view key, PhotoNotes& notes);

// Whether the rules read the tag `key`: a reader may keep only those.
bool IsTagRead(std::string_view key);

// The diagonal of 24 x 36 that a crop factor divides.
inline constexpr Extended kFullFrameDiagonal = 43.27_ext;

}  // namespace calvora
