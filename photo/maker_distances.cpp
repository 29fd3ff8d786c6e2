// The makers' focus distances, one decoding per tag.
#include "photo/maker_distances.h"

#include <string_view>

#include "calc/extended/checked_arith.h"
#include "photo/power_of_two.h"

namespace calvora {

namespace {

enum class Decoding { Centimetres, NikonLens, Metres, NumeratorMillimetres, Millimetres };

struct MakerTag {
  std::string_view key;
  TagType type;
  Decoding decoding;
};

// The order is the priority: MakerDistance takes the first entry that yields a usable distance, so
// Nikon's lens data come before the Nikon3 and Nikon1 tags.
constexpr MakerTag kMakerTags[] = {
    {"Exif.CanonSi.SubjectDistance", TagType::Short, Decoding::Centimetres},
    {"Exif.NikonLd4.FocusDistance", TagType::Byte, Decoding::NikonLens},
    {"Exif.NikonLd3.FocusDistance", TagType::Byte, Decoding::NikonLens},
    {"Exif.NikonLd2.FocusDistance", TagType::Byte, Decoding::NikonLens},
    {"Exif.Nikon3.FocusDistance", TagType::Rational, Decoding::Metres},
    {"Exif.Nikon1.FocusDistance", TagType::Rational, Decoding::Metres},
    {"Exif.OlympusFi.FocusDistance", TagType::Rational, Decoding::NumeratorMillimetres},
    {"Exif.Casio2.ObjectDistance", TagType::Long, Decoding::Millimetres},
    {"Exif.Casio.ObjectDistance", TagType::Long, Decoding::Millimetres},
};

constexpr std::int64_t kCanonInfinity = 65535;
constexpr std::int64_t kAllOnes = 4294967295;

// When `infinite` is set, `metres` stays empty and the caller must test the flag first.
struct Decoded {
  std::optional<Extended> metres;
  bool infinite = false;
};

Decoded Decode(const MakerTag& maker, TagNumber value, PhotoNotes& notes) {
  switch (maker.decoding) {
    case Decoding::Centimetres:
      if (value.num == kCanonInfinity) return {std::nullopt, true};
      return {Div(static_cast<Extended>(value.num), 100.0_ext)};
    case Decoding::NikonLens:
      // 10^x is computed as 2^(x · log2 10). A value of 80 gives x = 2 and so 0.01 × 100 = 1 m; 0
      // gives 1 cm.
      return {Mul(0.01_ext,
                  PowerOfTwo(Mul(Div(static_cast<Extended>(value.num), 40.0_ext), kLog2Of10)))};
    case Decoding::Metres:
      return {Quotient(value, maker.key, notes)};
    // Only the numerator is read and the denominator is ignored: 1500 over anything is 1.5 m.
    case Decoding::NumeratorMillimetres:
      if (value.num == kAllOnes) return {std::nullopt, true};
      return {Div(static_cast<Extended>(value.num), 1000.0_ext)};
    case Decoding::Millimetres:
      return {Div(static_cast<Extended>(value.num), 1000.0_ext)};
  }
  return {};
}

}  // namespace

bool IsMakerDistanceTag(std::string_view key) {
  for (const MakerTag& maker : kMakerTags) {
    if (maker.key == key) return true;
  }
  return false;
}

// Tries the tags in table order. A tag that is absent, unknown or out of range does not end the
// search; the next one gets its turn, and nullopt means none was usable.
std::optional<PhotoDistance> MakerDistance(const PhotoTags& tags, PhotoNotes& notes) {
  for (const MakerTag& maker : kMakerTags) {
    const std::optional<TagNumber> value = OneValue(tags, maker.key, {maker.type}, notes);
    if (!value) continue;
    // Zero is "unknown" for every maker but Nikon's lens data, whose 0 is 1 cm.
    if (value->num == 0 && maker.decoding != Decoding::NikonLens) continue;
    Decoded decoded;
    // A fault in the arithmetic of one tag is caught here, so that it cannot stop the tags after
    // it from being tried.
    try {
      decoded = Decode(maker, *value, notes);
    } catch (const CalcFault&) {
      decoded.metres = 0.0_ext;  // beyond any distance: noted as out of range below
    }
    const std::string name = TagName(maker.key);
    // Infinity returns before the range check, which its missing figure could not pass; the 0.0
    // only fills the field beside the flag.
    if (decoded.infinite) return PhotoDistance{0.0_ext, true, name, true};
    const std::optional<Extended> metres =
        InRange(decoded.metres, kLargestDistance, maker.key, notes);
    if (metres) return PhotoDistance{*metres, false, name, true};
  }
  return std::nullopt;
}

}  // namespace calvora
