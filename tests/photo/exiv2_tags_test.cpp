// Reading tags with Exiv2 from photos the test writes: the values and types as recorded, the
// image's size, and bad files refused with the reason a photographer understands rather than a
// crash, a hang or Exiv2's own message.
#include "photo/reader/exiv2_tags.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "testing/photo_files.h"
#include "tests/photo/photo_folder.h"

namespace {

using calvora::PhotoFailure;
using calvora::PhotoRead;
using calvora::TagType;

std::string Why(const PhotoRead& read) {
  return calvora::FailureText(read.failure, calvora::Language::French);
}

class Exiv2Tags : public calvora::testing::PhotoFolder {
 protected:
  std::string Bytes(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test reads the path.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
};

TEST_F(Exiv2Tags, ReadsTheRulesTagsAsRecorded) {
  const std::string jpeg = Path("a.jpg");
  calvora::testing::WriteJpeg(jpeg, 6000, 4000,
                              {{"Exif.Image.Make", "Ascii", "NIKON CORPORATION"},
                               {"Exif.Image.Model", "Ascii", "NIKON D750 "},
                               {"Exif.Photo.FNumber", "Rational", "71/10"},
                               {"Exif.Photo.SubjectDistance", "Rational", "4294967295/1"},
                               {"Exif.Photo.FocalLengthIn35mmFilm", "Short", "75"},
                               {"Exif.Photo.FocalLength", "Short", "50 50"},
                               {"Exif.Photo.ExposureTime", "Rational", "1/250"}});
  const PhotoRead read = calvora::ReadPhotoFile(jpeg);
  ASSERT_TRUE(read.tags) << Why(read);
  EXPECT_EQ(read.tags->make, "NIKON CORPORATION");
  // The tag was written with a trailing space, which the reader drops.
  EXPECT_EQ(read.tags->model, "NIKON D750");
  ASSERT_TRUE(read.tags->imageSize);
  EXPECT_EQ(read.tags->imageSize->width, 6000);
  EXPECT_EQ(read.tags->imageSize->height, 4000);
  const auto& tags = read.tags->tags;
  ASSERT_EQ(tags.count("Exif.Photo.FNumber"), 1u);
  EXPECT_EQ(tags.at("Exif.Photo.FNumber").type, TagType::Rational);
  EXPECT_EQ(tags.at("Exif.Photo.FNumber").numbers.at(0).num, 71);
  EXPECT_EQ(tags.at("Exif.Photo.FNumber").numbers.at(0).den, 10);
  // The unsigned all-ones numerator stays what it is.
  EXPECT_EQ(tags.at("Exif.Photo.SubjectDistance").numbers.at(0).num, 4294967295);
  EXPECT_EQ(tags.at("Exif.Photo.FocalLengthIn35mmFilm").type, TagType::Short);
  // The type is the one in the file, not the Rational that Exif prescribes for this tag, and the
  // count shows that both values of "50 50" were seen.
  EXPECT_EQ(tags.at("Exif.Photo.FocalLength").type, TagType::Short);
  EXPECT_EQ(tags.at("Exif.Photo.FocalLength").count, 2u);
  EXPECT_EQ(tags.count("Exif.Photo.ExposureTime"), 0u);  // not a tag the rules read
}

TEST_F(Exiv2Tags, ARawSizedTiffIsReadForItsTagsOnly) {
  const std::string tiff = Path("big.tif");
  calvora::testing::WriteTiff(tiff, 6000, 4000, 24000000,
                              {{"Exif.Photo.FocalLength", "Rational", "35/1"}});
  const PhotoRead read = calvora::ReadPhotoFile(tiff);
  ASSERT_TRUE(read.tags) << Why(read);
  EXPECT_EQ(read.tags->tags.at("Exif.Photo.FocalLength").numbers.at(0).num, 35);
  // A TIFF records its sides as entries of its directory, a JPEG in its frame header, so the size
  // is checked for both.
  ASSERT_TRUE(read.tags->imageSize);
  EXPECT_EQ(read.tags->imageSize->width, 6000);
}

// Bytes of a TIFF: header, then one directory at offset 8 of `entries` entries of 12 bytes each
// given as they are, then the offset of the next directory.
std::string Tiff(const std::string& entries, std::uint32_t next) {
  // The length is given because the literal holds NUL bytes, at which a plain conversion would
  // stop.
  std::string t("II*\0\x08\0\0\0", 8);
  // One entry of 12 bytes gives 1, written low byte first as 01 00. The entries' length has to be
  // a multiple of 12, or the count and the bytes that follow disagree.
  const auto count = static_cast<std::uint16_t>(entries.size() / 12);
  t += static_cast<char>(count & 0xFF);
  t += static_cast<char>(count >> 8);
  t += entries;
  // Four bytes, low byte first: 8 becomes 08 00 00 00.
  for (int k = 0; k < 4; ++k) t += static_cast<char>((next >> (8 * k)) & 0xFF);
  return t;
}

TEST_F(Exiv2Tags, BadFilesGetTheirReason) {
  const std::string good = Path("good.jpg");
  calvora::testing::WriteJpeg(good, 600, 400, {{"Exif.Photo.FNumber", "Rational", "8/1"}});
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Named like a photo, so the reason can't come from the extension.
  std::filesystem::create_directory(Path("folder.jpg"));
  ASSERT_EQ(mkfifo(Path("pipe.jpg").c_str(), 0600), 0);  // opened, it would wait for a writer
  // Building the table also writes its files, through Bytes, so they all exist before the loop
  // reads the first one.
  struct Case {
    const char* name;
    std::string file;
    PhotoFailure failure;
  } const cases[] = {
      {"Missing", Path("none.jpg"), PhotoFailure::NotFound},
      {"AFolder", Path("folder.jpg"), PhotoFailure::NotAFile},
      {"APipe", Path("pipe.jpg"), PhotoFailure::NotAFile},
      {"Empty", Bytes("empty.jpg", ""), PhotoFailure::Empty},
      {"ShortText", Bytes("short.jpg", "hello\n"), PhotoFailure::UnknownType},
      {"Text", Bytes("text.jpg", "not a photo at all\n"), PhotoFailure::UnknownType},
      {"LongText", Bytes("long.jpg", std::string(4000, 'x')), PhotoFailure::UnknownType},
      {"TiffCutInItsHeader", Bytes("cut.tif", "II*\0\x08"), PhotoFailure::UnknownType},
      {"JpegStartAlone", Bytes("start.jpg", "\xff\xd8"), PhotoFailure::DamagedJpeg},
      {"JpegCutInItsExif", Bytes("cut.jpg", bytes.substr(0, 40)), PhotoFailure::DamagedJpeg},
  };
  for (const Case& c : cases) {
    const PhotoRead read = calvora::ReadPhotoFile(c.file);
    EXPECT_FALSE(read.tags) << c.name;
    // The French texts are compared rather than the enum values, so a mismatch prints the two
    // sentences, and the case's name tells which file gave it.
    EXPECT_EQ(Why(read), calvora::FailureText(c.failure, calvora::Language::French)) << c.name;
  }
}

TEST_F(Exiv2Tags, DamagedDirectoriesAreRefusedOrSkipped) {
  // An Exif entry that claims four thousand million rationals far beyond the file.
  const std::string huge("\x9d\x82\x05\x00\xff\xff\xff\xff\xf0\xff\xff\x7f", 12);
  // The directory starts at offset 8. In loop.tif the next directory is that same offset, so
  // following the chain without a check would never end; in huge.tif 0 ends it, leaving only the
  // oversized entry to deal with.
  for (const std::string& file :
       {Bytes("loop.tif", Tiff(huge, 8)), Bytes("huge.tif", Tiff(huge, 0))}) {
    const PhotoRead read = calvora::ReadPhotoFile(file);
    // Refused for their metadata, or read for what they hold: never a figure from the damaged
    // entry.
    if (!read.tags) {
      EXPECT_EQ(read.failure, PhotoFailure::DamagedMetadata) << file;
    } else {
      EXPECT_EQ(read.tags->tags.count("Exif.Photo.FNumber"), 0u) << file;
    }
  }
}

TEST_F(Exiv2Tags, BytesInMemoryReadAsTheFile) {
  const std::string jpeg = Path("m.jpg");
  calvora::testing::WriteJpeg(jpeg, 300, 200, {{"Exif.Photo.FocalLength", "Rational", "50/1"}});
  std::ifstream in(jpeg, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // ReadPhotoBytes takes a pointer and a length, so bytes has to live through the call and NULs
  // inside the photo don't cut it short.
  const PhotoRead read =
      calvora::ReadPhotoBytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  ASSERT_TRUE(read.tags) << Why(read);
  EXPECT_EQ(read.tags->tags.at("Exif.Photo.FocalLength").numbers.at(0).num, 50);
  EXPECT_FALSE(calvora::ReadPhotoBytes(nullptr, 0).tags);
  // A null pointer with length 0 gets the same reason as a file of no bytes.
  EXPECT_EQ(calvora::ReadPhotoBytes(nullptr, 0).failure, PhotoFailure::Empty);
  const std::string text = "not a photo at all\n";
  EXPECT_EQ(
      calvora::ReadPhotoBytes(reinterpret_cast<const unsigned char*>(text.data()), text.size())
          .failure,
      PhotoFailure::UnknownType);
}

}  // namespace
