// Camera bodies from Debian's Lensfun database: a photo's Make and Model as cameras record them,
// and a body named as a person types it.
#include "photo/reader/lensfun_bodies.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using calvora::operator""_ext;

TEST(LensfunBodies, FindsRecordedAndNamedBodies) {
  const calvora::LensfunBodies bodies;
  EXPECT_EQ(bodies.CropOfRecorded("NIKON CORPORATION", "NIKON D750"), 1.0_ext);
  EXPECT_EQ(bodies.CropOfRecorded("FUJIFILM", "X-T3"), 1.534_ext);
  EXPECT_EQ(bodies.CropOfRecorded("Nobody", "Nothing 1"), std::nullopt);
  EXPECT_EQ(bodies.CropOfRecorded("", ""), std::nullopt);
  // By the maker's and the model's short spellings, or the model alone, in any letter case.
  EXPECT_EQ(bodies.CropOfNamed("Nikon D750"), 1.0_ext);
  EXPECT_EQ(bodies.CropOfNamed("  fujifilm   x-t3 "), 1.534_ext);
  EXPECT_EQ(bodies.CropOfNamed("Canon EOS 5D Mark III"), 1.0_ext);
  EXPECT_EQ(bodies.CropOfNamed("Olympus E-M5"), 2.0_ext);
  EXPECT_EQ(bodies.CropOfNamed("Nikon"), std::nullopt);
  EXPECT_EQ(bodies.CropOfNamed(""), std::nullopt);
}

}  // namespace
