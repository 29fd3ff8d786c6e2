// Writes the photo benchmark's folder: COUNT photos with the tags the rules read, as cameras
// record them (several bodies, makers' notes, missing and absurd values, a few unreadable
// files), the last RAWS of them TIFFs carrying RAW_BYTES of image data each, as a raw file does.
// Usage: calvora_photo_corpus FOLDER COUNT RAWS RAW_BYTES
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "testing/photo_files.h"

namespace {

using calvora::testing::TagSetting;

struct Body {
  const char *make, *model;
  int width, height;
};

constexpr Body kBodies[] = {
    {"NIKON CORPORATION", "NIKON D750", 6016, 4016},
    {"Canon", "Canon EOS 5D Mark III", 5760, 3840},
    {"FUJIFILM", "X-T3", 6240, 4160},
    {"SONY", "ILCE-7M3", 6000, 4000},
    {"OLYMPUS IMAGING CORP.", "E-M5", 4608, 3456},
    {"Nobody", "Unknown 1", 4000, 3000},
};

// The tags of photo `k`: its body's, and each of the ways an input is recorded in turn.
std::vector<TagSetting> TagsOf(std::size_t k) {
  const Body& body = kBodies[k % std::size(kBodies)];
  std::vector<TagSetting> tags = {
      {"Exif.Image.Make", "Ascii", body.make},
      {"Exif.Image.Model", "Ascii", body.model},
      {"Exif.Photo.FocalLength", "Rational", std::to_string(12 + k % 300) + "/1"},
      {"Exif.Photo.PixelXDimension", "Long", std::to_string(body.width)},
      {"Exif.Photo.PixelYDimension", "Long", std::to_string(body.height)},
      {"Exif.Photo.ExposureTime", "Rational", "1/250"},
      {"Exif.Photo.ISOSpeedRatings", "Short", "400"},
  };
  switch (k % 5) {
    case 0:
      tags.push_back({"Exif.Photo.FNumber", "Rational", std::to_string(14 + k % 150) + "/10"});
      tags.push_back({"Exif.Photo.SubjectDistance", "Rational", std::to_string(1 + k % 90) + "/3"});
      break;
    case 1:
      tags.push_back({"Exif.Photo.ApertureValue", "Rational", std::to_string(k % 9) + "/1"});
      tags.push_back({"Exif.Photo.SubjectDistance", "Rational", "4294967295/1"});
      break;
    case 2:
      tags.push_back({"Exif.Photo.FNumber", "Rational", "0/1"});  // absurd: missing
      tags.push_back({"Exif.Photo.FocalPlaneXResolution", "Rational", "6000000/35900"});
      tags.push_back({"Exif.Photo.FocalPlaneYResolution", "Rational", "4000000/23900"});
      tags.push_back({"Exif.Photo.FocalPlaneResolutionUnit", "Short", "2"});
      break;
    case 3:
      tags.push_back({"Exif.Photo.FNumber", "Rational", "8/1"});
      tags.push_back({"Exif.Photo.FocalLengthIn35mmFilm", "Short", "75"});
      if (std::string(body.make) == "Canon") {
        tags.push_back({"Exif.CanonSi.SubjectDistance", "Short", "250"});
      } else if (std::string(body.make) == "NIKON CORPORATION") {
        tags.push_back({"Exif.Nikon3.FocusDistance", "Rational", "25/10"});
      }
      break;
    default:
      break;  // only the focal length
  }
  return tags;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: calvora_photo_corpus FOLDER COUNT RAWS RAW_BYTES\n";
    return 2;
  }
  const std::string folder = argv[1];
  const auto count = std::strtoull(argv[2], nullptr, 10);
  const auto raws = std::strtoull(argv[3], nullptr, 10);
  const auto rawBytes = std::strtoull(argv[4], nullptr, 10);
  for (std::size_t k = 0; k < count; ++k) {
    const Body& body = kBodies[k % std::size(kBodies)];
    const std::string name = folder + "/photo_" + std::to_string(1000 + k);
    if (k % 97 == 96) {  // damaged: not a photo at all
      std::ofstream(name + ".jpg") << "not a photo\n";
      continue;
    }
    const bool raw = k + raws >= count;
    const std::string path = name + (raw ? ".tif" : ".jpg");
    if (raw) {
      calvora::testing::WriteTiff(path, body.width, body.height, rawBytes);
    } else {
      calvora::testing::WriteJpeg(path, body.width, body.height);
    }
    calvora::testing::SetTags(path, TagsOf(k));
  }
  return 0;
}
