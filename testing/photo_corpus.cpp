// Writes a folder of photos with the tags the rules read, as cameras record them (several
// bodies, makers' notes, missing and absurd values, a few unreadable files): COUNT photos, the
// last RAWS of them TIFFs carrying RAW_BYTES of image data each, as a raw file does; with
// "cases", also the photos a reader must survive (truncated, not photos at all, tags of the
// wrong type or count, values beyond the file, a loop in the directories) and makers' notes
// written byte by byte as cameras write them. The photo benchmark and the page's browser test
// read the same folder on the console and in the page.
// Usage: calvora_photo_corpus FOLDER COUNT RAWS RAW_BYTES [cases]
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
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

void Save(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void Little(std::string& out, std::uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// A TIFF whose Exif directory holds a FocalLength with a huge count, an FNumber whose values lie
// beyond the file and a pointer back to IFD0, whose next directory is itself.
std::string LoopingTiff() {
  struct Entry {
    std::uint16_t tag, type;
    std::uint32_t count, value;
  };
  constexpr std::uint16_t kShort = 3, kLong = 4, kRational = 5;
  const auto directory = [](std::string& out, const std::vector<Entry>& entries,
                            std::uint32_t next) {
    Little(out, static_cast<std::uint32_t>(entries.size()), 2);
    for (const Entry& e : entries) {
      Little(out, e.tag, 2);
      Little(out, e.type, 2);
      Little(out, e.count, 4);
      Little(out, e.value, 4);
    }
    Little(out, next, 4);
  };
  std::string tiff = "II*";
  tiff += '\0';
  Little(tiff, 8, 4);
  constexpr std::uint32_t kExif = 8 + 2 + 3 * 12 + 4;
  directory(tiff, {{256, kShort, 1, 4000}, {257, kShort, 1, 3000}, {0x8769, kLong, 1, kExif}}, 8);
  directory(tiff,
            {{0x829d, kRational, 1, 0xFFFFFF00u},
             {0x8769, kLong, 1, 8},
             {0x920a, kRational, 0x10000000u, 0x7FFFFFF0u}},
            0);
  return tiff;
}

// A MakerNote's bytes as Exiv2 reads an Undefined value: "78 105 107 ...".
std::string Decimals(const std::string& bytes) {
  std::string text;
  for (const char c : bytes) {
    text += (text.empty() ? "" : " ") + std::to_string(static_cast<unsigned char>(c));
  }
  return text;
}

// A little-endian directory of `entries` (tag, type, count, value) at `at` in its note, the
// values after it, and no next directory.
std::string Directory(
    std::uint32_t at,
    const std::vector<std::pair<std::vector<std::uint32_t>, std::string>>& entries) {
  std::string head, data;
  Little(head, static_cast<std::uint32_t>(entries.size()), 2);
  const auto valuesAt = at + 2 + static_cast<std::uint32_t>(entries.size()) * 12 + 4;
  for (const auto& [e, values] : entries) {
    Little(head, e[0], 2);
    Little(head, e[1], 2);
    Little(head, e[2], 4);
    if (values.size() <= 4) {
      head += values + std::string(4 - values.size(), '\0');
    } else {
      Little(head, valuesAt + static_cast<std::uint32_t>(data.size()), 4);
      data += values;
    }
  }
  Little(head, 0, 4);
  return head + data;
}

// Makers' notes as cameras write them: Nikon's lens data (plain, version 0204), Olympus's focus
// information in a directory of its own.
std::vector<std::pair<std::string, std::vector<TagSetting>>> MakersNotes() {
  constexpr std::uint32_t kLong = 4, kRational = 5, kUndefined = 7;
  std::string lens = "0204";
  for (int k = 4; k < 20; ++k) lens += static_cast<char>(k == 10 ? 120 : k);  // 0,01 x 10^3 m
  const std::string nikon =
      std::string("Nikon\0\x02\x10\0\0II*\0\x08\0\0\0", 18) +
      Directory(8, {{{0x0098, kUndefined, static_cast<std::uint32_t>(lens.size())}, lens}});
  std::string distance;
  Little(distance, 2500, 4);  // mm
  Little(distance, 1, 4);
  constexpr std::uint32_t kSub = 12 + 2 + 12 + 4;
  std::string sub;
  Little(sub, kSub, 4);
  const std::string olympus = std::string("OLYMPUS\0II\x03\0", 12) +
                              Directory(12, {{{0x2050, kLong, 1}, sub}}) +
                              Directory(kSub, {{{0x0305, kRational, 1}, distance}});
  const auto camera = [](const char* make, const char* model, const std::string& note) {
    return std::vector<TagSetting>{{"Exif.Image.Make", "Ascii", make},
                                   {"Exif.Image.Model", "Ascii", model},
                                   {"Exif.Photo.FocalLength", "Rational", "35/1"},
                                   {"Exif.Photo.FNumber", "Rational", "56/10"},
                                   {"Exif.Photo.MakerNote", "Undefined", Decimals(note)}};
  };
  return {{"case_nikon_lens.jpg", camera("NIKON CORPORATION", "NIKON D750", nikon)},
          {"case_olympus.jpg", camera("OLYMPUS IMAGING CORP.", "E-M5", olympus)}};
}

// The photos a reader must survive, and makers' notes, beside the folder's others.
void WriteCases(const std::string& folder) {
  const std::vector<TagSetting> d750 = {{"Exif.Image.Make", "Ascii", "NIKON CORPORATION"},
                                        {"Exif.Image.Model", "Ascii", "NIKON D750"},
                                        {"Exif.Photo.FocalLength", "Rational", "50/1"},
                                        {"Exif.Photo.FNumber", "Rational", "71/10"}};
  const std::string whole = folder + "/case_whole.jpg";
  calvora::testing::WriteJpeg(whole, 6016, 4016, d750);
  std::ifstream in(whole, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Save(folder + "/case_truncated.jpg", bytes.substr(0, bytes.size() / 2));
  Save(folder + "/case_text.jpg", "not a photo\n");
  Save(folder + "/case_empty.jpg", "");
  Save(folder + "/case_looping.tif", LoopingTiff());
  std::vector<std::pair<std::string, std::vector<TagSetting>>> tagged = {
      {"case_types.jpg",
       {{"Exif.Photo.FNumber", "Short", "8"},
        {"Exif.Photo.FocalLength", "Rational", "50/1 55/1"},
        {"Exif.Photo.SubjectDistance", "SRational", "-3/1"},
        {"Exif.Photo.FocalLengthIn35mmFilm", "Long", "75"},
        {"Exif.Photo.PixelXDimension", "Long", "0"}}},
      {"case_absurd.jpg",
       {{"Exif.Photo.FocalLength", "Rational", "1000000000/1"},
        {"Exif.Photo.FNumber", "Rational", "1/0"},
        {"Exif.Photo.ApertureValue", "Rational", "4294967295/1"},
        {"Exif.Photo.SubjectDistance", "Rational", "0/1"},
        {"Exif.Photo.FocalPlaneXResolution", "Rational", "0/0"},
        {"Exif.Photo.FocalPlaneYResolution", "Rational", "1/1"},
        {"Exif.Photo.FocalLengthIn35mmFilm", "Short", "65535"}}},
      {"case_casio.jpg",
       {{"Exif.Image.Make", "Ascii", "CASIO COMPUTER CO.,LTD."},
        {"Exif.Image.Model", "Ascii", "EX-Z750"},
        {"Exif.Photo.FocalLength", "Rational", "79/10"},
        {"Exif.Photo.FNumber", "Rational", "28/10"},
        {"Exif.Photo.FocalLengthIn35mmFilm", "Short", "38"},
        {"Exif.Casio2.ObjectDistance", "Long", "2500"}}},
      {"case_nikon_far.jpg",
       {{"Exif.Image.Make", "Ascii", "NIKON CORPORATION"},
        {"Exif.Image.Model", "Ascii", "NIKON D750"},
        {"Exif.Photo.FocalLength", "Rational", "24/1"},
        {"Exif.Photo.FNumber", "Rational", "11/1"},
        {"Exif.Nikon3.FocusDistance", "Rational", "0/1"}}},
  };
  for (const auto& [name, tags] : MakersNotes()) tagged.emplace_back(name, tags);
  for (const auto& [name, tags] : tagged) {
    calvora::testing::WriteJpeg(folder + "/" + name, 4000, 3000, tags);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && !(argc == 6 && std::string(argv[5]) == "cases")) {
    std::cerr << "usage: calvora_photo_corpus FOLDER COUNT RAWS RAW_BYTES [cases]\n";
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
      calvora::testing::WriteTiff(path, body.width, body.height, rawBytes, TagsOf(k));
    } else {
      calvora::testing::WriteJpeg(path, body.width, body.height, TagsOf(k));
    }
  }
  if (argc == 6) WriteCases(folder);
  return 0;
}
