/*
 * Checks the numeric helpers effects are built from: the easing exponent table and eased ramps,
 * the matrix terms for each transform type, the quadratic curve point, and RGB/HSL conversion.
 * Each test calls the functions directly with chosen numbers and compares against hand-worked
 * values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "compiler/ColourSpace.h"
#include "compiler/Easing.h"
#include "compiler/MatrixTerms.h"
#include "compiler/QuadraticPoint.h"

namespace vimbel {
namespace {

TEST(Easing, ExponentTableByMagnitudeAndInvalidAccelsKeepThePreviousOne) {
  // The exponent depends on the magnitude of accel alone: 1 and -1 both give 1.2.
  const struct { float accel; float expected; } cases[] = {
      {0, 0.7f}, {1, 1.2f}, {-1, 1.2f}, {2, 2.0f}, {-3, 3.2f}, {4, 5.2f}, {-5, 9.0f}};
  for (const auto& c : cases) {
    // A sentinel, so a call that fails to write the exponent would show.
    float exponent = -1.0f;
    EXPECT_TRUE(chooseExponent(c.accel, exponent));
    EXPECT_FLOAT_EQ(exponent, c.expected) << c.accel;
  }
  // Out of range (±6), non-integer (1.5) and NaN are all refused, and the old exponent is left as
  // it was.
  for (float bad : {6.0f, -6.0f, 1.5f, NAN}) {
    float exponent = 42.0f;
    EXPECT_FALSE(chooseExponent(bad, exponent));
    EXPECT_EQ(exponent, 42.0f);
  }
}

TEST(Easing, RampMeetsItsEndsAndBendsBySign) {
  for (float accel : {-5.0f, -1.0f, 0.0f, 1.0f, 5.0f}) {
    float exponent = 0;
    chooseExponent(accel, exponent);
    // At the start frame 4 the value is the start 10, and at the end frame 24 it is the end 30,
    // for every accel.
    EXPECT_FLOAT_EQ(easedValue(10, 30, 4, 4, 24, accel, exponent), 10.0f);
    EXPECT_FLOAT_EQ(easedValue(10, 30, 24, 4, 24, accel, exponent), 30.0f);
  }
  // Half way: ease-out (accel <= 0) is still behind, ease-in (accel > 0) ahead.
  const double g = (std::exp(std::pow(0.5, 2.0)) - 1) / (std::exp(1.0) - 1);
  EXPECT_NEAR(easedFactor(5, 0, 10, -2, 2.0f), g, 1e-12);
  EXPECT_NEAR(easedFactor(5, 0, 10, 2, 2.0f), 1 - g, 1e-12);
  EXPECT_LT(easedFactor(5, 0, 10, 0, 0.7f), 0.5);
  EXPECT_GT(easedFactor(5, 0, 10, 1, 1.2f), 0.5);
}

TEST(MatrixTermsTest, EveryType) {
  const float pi = 3.14159265f;
  const struct { float a, b; int type; MatrixTerms expected; } cases[] = {
      {2, 3, 0, {2, 1, 0, 0}},
      {2, 3, 1, {1, 3, 0, 0}},
      {2, 3, 2, {2, 3, 0, 0}},
      {90, 0, 6, {0, 1, 1, 0}},
      {180, 90, 6, {-1, 0, 0, -1}},
      {180, 0, 7, {0, 0, pi, 0}},
      {0, 90, 8, {1, 1, 0, pi / 2}},
      {90, 180, 9, {1, 1, pi / 2, pi}},
  };
  for (const auto& c : cases) {
    // Sevens mark fields the call leaves alone.
    MatrixTerms terms{7, 7, 7, 7};
    // For type 6 with (90, 0): scaleX = cos 90 = 0, scaleY = cos 0 = 1, rotate0 = sin 90 = 1 and
    // rotate1 = -sin 0 = 0.
    matrixTerms(c.a, c.b, c.type, terms);
    EXPECT_NEAR(terms.scaleX, c.expected.scaleX, 1e-5) << c.type;
    EXPECT_NEAR(terms.scaleY, c.expected.scaleY, 1e-5) << c.type;
    EXPECT_NEAR(terms.rotate0, c.expected.rotate0, 1e-5) << c.type;
    EXPECT_NEAR(terms.rotate1, c.expected.rotate1, 1e-5) << c.type;
  }
  MatrixTerms untouched{7, 7, 7, 7};
  // Type 5 is not handled and leaves every term as it was.
  matrixTerms(1, 1, 5, untouched);
  EXPECT_EQ(untouched, (MatrixTerms{7, 7, 7, 7}));
}

TEST(QuadraticPointTest, EndsControlAndTruncation) {
  EXPECT_EQ(quadraticPoint(0, 0, 50, 100, 100, 0, 0.0f), (PixelPoint{0, 0}));
  EXPECT_EQ(quadraticPoint(0, 0, 50, 100, 100, 0, 1.0f), (PixelPoint{100, 0}));
  // At t = 0.5, x goes 25 and 75 to 50, and y goes 50 and 50 to 50.
  EXPECT_EQ(quadraticPoint(0, 0, 50, 100, 100, 0, 0.5f), (PixelPoint{50, 50}));
  // 0.3: a = 15, b = 65, (0.7 * 15 + 0.3 * 65) = 30 in x; y = 0.7*30 + 0.3*70 = 42.
  EXPECT_EQ(quadraticPoint(0, 0, 50, 100, 100, 0, 0.3f), (PixelPoint{30, 42}));
  // Truncation toward zero on the negative side.
  EXPECT_EQ(quadraticPoint(0, 0, -3, -3, -3, -3, 0.5f), (PixelPoint{-2, -2}));
}

TEST(ColourSpaceTest, RoundTripsAndKnownColours) {
  // Hue, saturation and lightness all lie in 0 to 1; hue 0 at full saturation and half lightness
  // is pure red.
  const Rgb red = hslToRgb(0.0, 1.0, 0.5);
  EXPECT_DOUBLE_EQ(red.red, 1.0);
  EXPECT_DOUBLE_EQ(red.green, 0.0);
  EXPECT_DOUBLE_EQ(red.blue, 0.0);
  const Hsl white = rgbToHsl(1, 1, 1);
  EXPECT_DOUBLE_EQ(white.lightness, 1.0);
  EXPECT_DOUBLE_EQ(white.saturation, 0.0);
  const Rgb black = hslToRgb(0.3, 0.5, 0.0);
  // Lightness 0 gives black whatever the hue and saturation.
  EXPECT_DOUBLE_EQ(black.red + black.green + black.blue, 0.0);
  for (const Rgb c : {Rgb{1, 0, 0}, Rgb{0.2, 0.6, 0.4}, Rgb{0.9, 0.1, 0.7}, Rgb{0.5, 0.5, 0.1}}) {
    const Hsl hsl = rgbToHsl(c.red, c.green, c.blue);
    const Rgb back = hslToRgb(hsl.hue, hsl.saturation, hsl.lightness);
    EXPECT_NEAR(back.red, c.red, 1e-9);
    EXPECT_NEAR(back.green, c.green, 1e-9);
    EXPECT_NEAR(back.blue, c.blue, 1e-9);
  }
}

}  // namespace
}  // namespace vimbel
