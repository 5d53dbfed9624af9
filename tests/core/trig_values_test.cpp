// The step table against the C library's sine: a garbled or shifted row
// shows as a difference of far more than the last bit.
#include <gtest/gtest.h>

#include <cmath>

#include "core/angles.hpp"
#include "core/trig_values.hpp"

namespace qx {
namespace {

bool withinOneUlp(double a, double b) {
  return a == b || std::nextafter(a, b) == b;
}

TEST(TrigValues, EachStepIsTheSineAndCosineOfItsAngle) {
  double a = 0.0;
  for (int i = 0; i < 1024; ++i) {
    EXPECT_TRUE(withinOneUlp(kStepSineCosine[i].sine, std::sin(a))) << "step " << i;
    EXPECT_TRUE(withinOneUlp(kStepSineCosine[i].cosine, std::cos(a))) << "step " << i;
    a = a + kGamePi / 512;
  }
}

TEST(TrigValues, TablesTakeTheStepsWithExactZeros) {
  buildTrigTables();
  EXPECT_EQ(SineTable[100], kStepSineCosine[100].sine);
  EXPECT_EQ(CosineTable[900], kStepSineCosine[900].cosine);
  for (int i : {0, 512}) EXPECT_EQ(SineTable[i], 0.0);
  for (int i : {256, 768}) EXPECT_EQ(CosineTable[i], 0.0);
}

}  // namespace
}  // namespace qx
