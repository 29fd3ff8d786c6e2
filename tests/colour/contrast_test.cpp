// The contrast rule the desktop's windows and the page's help share: WCAG ratios, and the
// nearest readable colour, mixed towards black or white just far enough.
#include "colour/contrast.h"

#include <gtest/gtest.h>

namespace calvora {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

TEST(ContrastTest, RatiosAndReadableColours) {
  EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kWhite, kWhite), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Rgb{0, 0, 255}, kWhite), 8.59, 0.01);
  EXPECT_NEAR(ContrastRatio(Rgb{255, 128, 64}, kBlack), 8.41, 0.01);
  const struct {
    const char* row;
    Rgb ground, text;
  } rows[] = {{"AlreadyReadableKept", kWhite, {0, 0, 255}},
              {"BlueOnDarkLightened", {53, 53, 53}, {0, 0, 255}},
              {"WhiteOnPaleDarkened", {255, 255, 220}, kWhite},
              {"GreyOnMidGrey", {128, 128, 128}, {120, 120, 120}}};
  for (const auto& row : rows) {
    const Rgb readable = ReadableOn(row.ground, row.text);
    EXPECT_GE(ContrastRatio(readable, row.ground), kTextContrast) << row.row;
    if (ContrastRatio(row.text, row.ground) >= kTextContrast) {
      EXPECT_EQ(readable, row.text) << row.row;
    }
  }
  // Lightened blue stays blue rather than turning white.
  const Rgb lightBlue = ReadableOn({53, 53, 53}, {0, 0, 255});
  EXPECT_GT(lightBlue.blue, lightBlue.red) << "keeps its hue";
}

// The mix stops at the first 1/64 step that reaches the contrast: one step less falls short.
TEST(ContrastTest, TextIsMixedJustFarEnough) {
  const struct {
    const char* row;
    Rgb ground, text;
    double minimum;
    Rgb expected;
  } rows[] = {
      {"BlueOnDark", {53, 53, 53}, {0, 0, 255}, 4.5, {147, 147, 255}},
      {"WhiteOnPale", {255, 255, 220}, kWhite, 4.5, {116, 116, 116}},
      {"GreyOnMidGreyToBlack", {128, 128, 128}, {120, 120, 120}, 4.5, {23, 23, 23}},
      {"DisabledGreyOnLight", {240, 240, 240}, {160, 160, 160}, 3.0, {138, 138, 138}},
      {"BrownOnDark", {30, 30, 30}, {90, 60, 60}, 4.5, {149, 130, 130}},
      {"TintOnPaleTooltip", {255, 255, 225}, {255, 128, 64}, 4.5, {183, 92, 46}},
      {"BlueOnBlack", kBlack, {0, 0, 255}, 4.5, {96, 96, 255}},
      {"DisabledGreenOnGrey", {200, 200, 200}, {120, 180, 120}, 3.0, {79, 118, 79}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ReadableOn(row.ground, row.text, row.minimum), row.expected) << row.row;
  }
}

}  // namespace
}  // namespace calvora
