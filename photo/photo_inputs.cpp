// The rules, one function per input.
#include "photo/photo_inputs.h"

#include "calc/extended/checked_arith.h"
#include "photo/maker_distances.h"
#include "photo/power_of_two.h"
#include "text/catalogue.h"

namespace calvora {

namespace {

// Turns a photo's tags into the camera's name and up to four optional figures: focal length,
// aperture, focus distance and format. InputsOf calls one helper for each and hands them the same
// list of notes, so the notes stand in the order of the calls. The focal length must come before
// the format, whose last rule divides by it. FormatOf first settles the image's size in pixels,
// then tries the body, the focal plane and the 35 mm equivalent, and stops at the first that gives
// sides.
constexpr Extended kLargestFocal = 10000.0_ext;    // mm
// Also 2^(20/2), what an ApertureValue of 20 gives: both aperture tags are held to this limit.
constexpr Extended kLargestAperture = 1024.0_ext;  // f-number
constexpr Extended kLargestSide = 1000.0_ext;      // mm
constexpr Extended kLargestCrop = 100.0_ext;
constexpr std::int64_t kLargestPixels = 1000000;
// 2^32 - 1, every bit of an unsigned 32-bit term set. TagNumber keeps its terms in 64 bits, so the
// comparison sees this figure and not -1.
constexpr std::int64_t kAllOnes = 4294967295;
constexpr Extended kMmPerInch = 25.4_ext, kMmPerCm = 10.0_ext;

// Each standard key looked up below must stand here too: the Exiv2 reader keeps only the tags
// IsTagRead accepts, so a rule on an unlisted key would find nothing. Make and Model are fields of
// PhotoTags and need no key.
constexpr std::string_view kStandardKeys[] = {
    "Exif.Photo.FocalLength",           "Exif.Photo.FNumber",
    "Exif.Photo.ApertureValue",         "Exif.Photo.SubjectDistance",
    "Exif.Photo.FocalLengthIn35mmFilm", "Exif.Photo.FocalPlaneXResolution",
    "Exif.Photo.FocalPlaneYResolution", "Exif.Photo.FocalPlaneResolutionUnit",
    "Exif.Photo.PixelXDimension",       "Exif.Photo.PixelYDimension",
};

// The two tags count only as a pair. With a width of 6000 and no usable height, both figures come
// from the image's own size, so that the aspect ratio never mixes two sources.
std::optional<PixelSize> PixelsOf(const PhotoTags& tags, PhotoNotes& notes) {
  const auto count = [&](std::string_view key) -> std::optional<std::int64_t> {
    const std::optional<TagNumber> v = OneValue(tags, key, {TagType::Short, TagType::Long}, notes);
    if (!v) return std::nullopt;
    // Short and Long values have a denominator of 1, so the numerator is the whole figure.
    if (v->num > 0 && v->num <= kLargestPixels) return v->num;
    notes.push_back({kOutOfRange, TagName(key)});
    return std::nullopt;
  };
  const std::optional<std::int64_t> w = count("Exif.Photo.PixelXDimension");
  const std::optional<std::int64_t> h = count("Exif.Photo.PixelYDimension");
  if (w && h) return PixelSize{*w, *h};
  const std::optional<PixelSize>& own = tags.imageSize;
  // The same limits as for the tags, but without a note here: FormatOf writes one when no size is
  // left.
  if (own && own->width > 0 && own->height > 0 && own->width <= kLargestPixels &&
      own->height <= kLargestPixels) {
    return own;
  }
  return std::nullopt;
}

// The sides, long first, when both are figures up to kLargestSide; else a note on `key`.
std::optional<PhotoFormat> Sides(Extended a, Extended b, FormatSource source, std::string_view key,
                                 PhotoNotes& notes) {
  // Sorting comes first, so a portrait of 24 x 36 also gives larg 36 and haut 24. The short side
  // is checked only once the long one has passed, which spares a second note on the same key.
  const std::optional<Extended> larg = InRange(a < b ? b : a, kLargestSide, key, notes);
  const std::optional<Extended> haut =
      larg ? InRange(a < b ? a : b, kLargestSide, key, notes) : std::nullopt;
  if (!haut) return std::nullopt;
  return PhotoFormat{*larg, *haut, source};
}

std::optional<PhotoFormat> FromBody(const PhotoTags& tags, const CameraBodies& bodies,
                                    const std::optional<Extended>& namedCrop,
                                    const PixelSize& pixels, PhotoNotes& notes) {
  // A named body replaces the recorded one altogether: the database is not asked, and if the named
  // crop factor is out of range the recorded body is not tried either.
  std::optional<Extended> crop = namedCrop;
  if (!crop && (!tags.make.empty() || !tags.model.empty())) {
    crop = bodies.CropOfRecorded(tags.make, tags.model);
  }
  if (!crop) return std::nullopt;
  // The source is Lensfun for a named crop factor too, and a note cites "Lensfun" because no tag
  // of the photo is at fault.
  return FormatOfCrop(*crop, pixels, FormatSource::Lensfun, "Lensfun", notes);
}

std::optional<PhotoFormat> FromFocalPlane(const PhotoTags& tags, const PixelSize& pixels,
                                          PhotoNotes& notes) {
  constexpr std::string_view kX = "Exif.Photo.FocalPlaneXResolution",
                             kY = "Exif.Photo.FocalPlaneYResolution",
                             kUnit = "Exif.Photo.FocalPlaneResolutionUnit";
  const std::optional<TagNumber> x = OneValue(tags, kX, {TagType::Rational}, notes);
  const std::optional<TagNumber> y = OneValue(tags, kY, {TagType::Rational}, notes);
  if (!x || !y) return std::nullopt;
  // The standard's default unit is the inch.
  const std::optional<TagNumber> unit = OneValue(tags, kUnit, {TagType::Short}, notes);
  // Code 2 is the inch, 3 the centimetre; any other gives up this rule, since the resolutions
  // would have no scale.
  const std::int64_t code = unit ? unit->num : 2;
  if (code != 2 && code != 3) {
    notes.push_back({CALVORA_TEXT("planning", "%1 : unité inconnue, ignorée."), TagName(kUnit)});
    return std::nullopt;
  }
  const Extended mmPerUnit = code == 2 ? kMmPerInch : kMmPerCm;
  // Both resolutions must pass before they serve as divisors below; a zero would have no quotient.
  const std::optional<Extended> xres = InRange(Quotient(*x, kX, notes), 1.0e9_ext, kX, notes);
  const std::optional<Extended> yres = InRange(Quotient(*y, kY, notes), 1.0e9_ext, kY, notes);
  if (!xres || !yres) return std::nullopt;
  // Pixels divided by pixels per unit, then put in mm: 7200 x 4800 pixels at 2000 per cm are 3.6 x
  // 2.4 cm, so 36 x 24 mm.
  return Sides(Mul(Div(static_cast<Extended>(pixels.width), *xres), mmPerUnit),
               Mul(Div(static_cast<Extended>(pixels.height), *yres), mmPerUnit),
               FormatSource::FocalPlane, kX, notes);
}

std::optional<PhotoFormat> FromEquivalent(const PhotoTags& tags,
                                          const std::optional<Extended>& focal,
                                          const PixelSize& pixels, PhotoNotes& notes) {
  constexpr std::string_view kKey = "Exif.Photo.FocalLengthIn35mmFilm";
  const std::optional<TagNumber> f35 = OneValue(tags, kKey, {TagType::Short}, notes);
  // 0 is the standard's "unknown".
  if (!f35 || f35->num == 0 || !focal) return std::nullopt;
  // The ratio of the two focal lengths is the crop factor: 75 mm equivalent for a real 50 mm gives
  // 1.5.
  return FormatOfCrop(Div(static_cast<Extended>(f35->num), *focal), pixels,
                      FormatSource::Equivalent24x36, kKey, notes);
}

std::optional<PhotoFormat> FormatOf(const PhotoTags& tags, const CameraBodies& bodies,
                                    const std::optional<Extended>& namedCrop,
                                    const std::optional<Extended>& focal, PhotoNotes& notes) {
  // Needed by all three rules: a crop factor gives only a diagonal, and the focal plane's
  // resolution only a scale.
  const std::optional<PixelSize> pixels = PixelsOf(tags, notes);
  if (!pixels) {
    notes.push_back({CALVORA_TEXT(
        "planning", "Taille de l'image en pixels inconnue : pas de format d'après la photo.")});
    return std::nullopt;
  }
  // A rule that fails leaves its notes in the list even when a later one succeeds.
  if (auto format = FromBody(tags, bodies, namedCrop, *pixels, notes)) return format;
  if (auto format = FromFocalPlane(tags, *pixels, notes)) return format;
  return FromEquivalent(tags, focal, *pixels, notes);
}

std::optional<Extended> RationalInRange(const PhotoTags& tags, std::string_view key,
                                        Extended largest, PhotoNotes& notes) {
  const std::optional<TagNumber> value = OneValue(tags, key, {TagType::Rational}, notes);
  if (!value) return std::nullopt;
  return InRange(Quotient(*value, key, notes), largest, key, notes);
}

std::optional<Extended> ApertureOf(const PhotoTags& tags, PhotoNotes& notes) {
  // An FNumber that is absent or out of range leads to ApertureValue alike.
  if (auto N = RationalInRange(tags, "Exif.Photo.FNumber", kLargestAperture, notes)) return N;
  constexpr std::string_view kApex = "Exif.Photo.ApertureValue";
  const std::optional<TagNumber> av = OneValue(tags, kApex, {TagType::Rational}, notes);
  if (!av) return std::nullopt;
  std::optional<Extended> N;
  if (const std::optional<Extended> apex = Quotient(*av, kApex, notes)) {
    try {
      // An APEX value of 4 gives 2^2 = 4, so f/4; 5 gives 2^2.5, about f/5.7. PowerOfTwo throws
      // once the halved value passes 64 either way.
      N = PowerOfTwo(Div(*apex, 2.0_ext));
    } catch (const CalcFault&) {
      N = 0.0_ext;  // noted as out of range below
    }
  }
  return InRange(N, kLargestAperture, kApex, notes);
}

std::optional<PhotoDistance> DistanceOf(const PhotoTags& tags, PhotoNotes& notes) {
  constexpr std::string_view kKey = "Exif.Photo.SubjectDistance";
  if (const std::optional<TagNumber> s = OneValue(tags, kKey, {TagType::Rational}, notes)) {
    // Tested before any division, since the numerator alone marks infinity, whatever the
    // denominator. The 0 in metres is only a filler: readers must look at `infinite` first.
    if (s->num == kAllOnes) return PhotoDistance{0.0_ext, true, TagName(kKey), false};
    // A zero numerator means unknown, so it goes on to the maker's notes without a note; a figure
    // out of range goes there too.
    if (s->num != 0) {
      if (auto metres = InRange(Quotient(*s, kKey, notes), kLargestDistance, kKey, notes)) {
        return PhotoDistance{*metres, false, TagName(kKey), false};
      }
    }
  }
  std::optional<PhotoDistance> maker = MakerDistance(tags, notes);
  if (maker) {
    notes.push_back(
        {CALVORA_TEXT("planning", "Distance approximative, lue dans les notes du fabricant (%1)."),
         maker->tag});
  }
  return maker;
}

std::string CameraOf(const PhotoTags& tags) {
  // With one of the two empty, joining them gives the other alone, without a stray blank.
  if (tags.make.empty() || tags.model.empty()) return tags.make + tags.model;
  return tags.make + " " + tags.model;
}

}  // namespace

// `pixels` must have positive sides, as their diagonal is a divisor; only their ratio counts, so 3
// x 2 and 6000 x 4000 give the same format. A CalcFault from the arithmetic goes to the caller.
std::optional<PhotoFormat> FormatOfCrop(Extended crop, const PixelSize& pixels, FormatSource source,
                                        std::string_view key, PhotoNotes& notes) {
  const std::optional<Extended> inRange = InRange(crop, kLargestCrop, key, notes);
  if (!inRange) return std::nullopt;
  // A crop factor of 1.5 gives 43.27 / 1.5 = 28.85 mm; shared out over 6000 x 4000 pixels, whose
  // diagonal is 7211, that makes about 24 x 16 mm.
  const Extended diag = Div(kFullFrameDiagonal, *inRange);
  const auto w = static_cast<Extended>(pixels.width), h = static_cast<Extended>(pixels.height);
  const Extended pixelDiag = Sqrt(Add(Mul(w, w), Mul(h, h)));
  return Sides(Div(Mul(diag, w), pixelDiag), Div(Mul(diag, h), pixelDiag), source, key, notes);
}

std::string_view SourceName(FormatSource source) {
  switch (source) {
    case FormatSource::Lensfun:
      return "lensfun";
    case FormatSource::FocalPlane:
      return "plan-focal";
    case FormatSource::Equivalent24x36:
      return "equivalent-24x36";
    case FormatSource::Option:
      return "option";
  }
  // Reached only by a value outside the enumeration. Without a default label above, a compiler can
  // warn of a new source that has no name.
  return {};
}

bool IsTagRead(std::string_view key) {
  for (const std::string_view standard : kStandardKeys) {
    if (standard == key) return true;
  }
  return IsMakerDistanceTag(key);
}

PhotoInputs InputsOf(const PhotoTags& tags, const CameraBodies& bodies,
                     const std::optional<Extended>& namedCrop) {
  PhotoInputs in;
  in.camera = CameraOf(tags);
  in.focal = RationalInRange(tags, "Exif.Photo.FocalLength", kLargestFocal, in.notes);
  in.aperture = ApertureOf(tags, in.notes);
  in.distance = DistanceOf(tags, in.notes);
  // Only the format is lost to a fault here: the other inputs are already set, and the notes
  // FormatOf wrote before it stay.
  try {
    in.format = FormatOf(tags, bodies, namedCrop, in.focal, in.notes);
  } catch (const CalcFault&) {
    in.notes.push_back({CALVORA_TEXT("planning", "Format hors limites, ignoré.")});
  }
  // These come on top of any note saying why a tag was ignored.
  if (!in.focal) in.notes.push_back({CALVORA_TEXT("planning", "Focale inconnue.")});
  if (!in.aperture) in.notes.push_back({CALVORA_TEXT("planning", "Ouverture inconnue.")});
  if (!in.distance) {
    in.notes.push_back({CALVORA_TEXT("planning", "Distance de mise au point inconnue.")});
  }
  return in;
}

}  // namespace calvora
