// The key hints spell the player's own assignments, follow the control
// mode's turn of the direction keys, and always fit the picture's width.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "persist/options.hpp"
#include "shell/input.hpp"
#include "shell/key_hints.hpp"

namespace qx::testing {
namespace {

struct HintCase {
  const char* name;
  HintSet set;
  int32_t shot, bomb, reset, pause;
  uint8_t controlMode;
  const char* expect1;  // found in the first line ("" for no check)
  const char* expect2;  // found in the second line
};

class KeyHintsTest : public ::testing::TestWithParam<HintCase> {
 protected:
  void SetUp() override {
    keys_ = gKeyConfig;
    options_ = gOptions;
  }
  void TearDown() override {
    gKeyConfig = keys_;
    gOptions = options_;
  }
  KeyConfig keys_;
  Options options_;
};

TEST_P(KeyHintsTest, SpellTheCurrentAssignments) {
  const HintCase& c = GetParam();
  gKeyConfig = KeyConfig{};
  gKeyConfig.shot = c.shot;
  gKeyConfig.bomb = c.bomb;
  gKeyConfig.reset = c.reset;
  gKeyConfig.pause = c.pause;
  gOptions.controlMode = c.controlMode;
  char line1[kHintLineSize], line2[kHintLineSize];
  formatKeyHints(c.set, line1, line2);
  EXPECT_NE(std::string(line1).find(c.expect1), std::string::npos) << line1;
  EXPECT_NE(std::string(line2).find(c.expect2), std::string::npos) << line2;
  // The small font's advance is 11: the picture is 480 wide.
  EXPECT_LE(std::strlen(line1) * 11, 480u) << line1;
  EXPECT_LE(std::strlen(line2) * 11, 480u) << line2;
}

// Scan codes: 44 Z, 45 X, 19 R, 29 LCONTROL, 57 SPACE, 42 LSHIFT, 156
// NUMPADENTER, 30 A, 32 D, 17 W, 31 S.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyHintsTest,
    ::testing::Values(
        HintCase{"TitleDefaults", HintSet::Title, 44, 45, 19, 29, 1, "MOVE: W S   SELECT: Z/RETURN", "ESCAPE"},
        HintCase{"TitleReassignedShot", HintSet::Title, 57, 45, 19, 29, 1, "SPACE/RETURN", "ESCAPE"},
        HintCase{"SideControlTurnsTheDirections", HintSet::Title, 44, 45, 19, 29, 0, "MOVE: D A", "ESCAPE"},
        HintCase{"ValuesNameLeftAndRight", HintSet::TitleValues, 44, 45, 19, 29, 1, "CHANGE: A D", "ESCAPE"},
        HintCase{"ListBack", HintSet::List, 44, 42, 19, 29, 1, "", "LSHIFT/ESCAPE/R: BACK"},
        HintCase{"LongNamesStillFit", HintSet::List, 156, 42, 157, 29, 1, "", "NUMPADENTER"},
        HintCase{"PauseResume", HintSet::Pause, 44, 45, 19, 29, 1, "Z/RETURN", "LCONTROL/ESCAPE"},
        HintCase{"ReplayFastForward", HintSet::Replay, 57, 45, 19, 29, 1, "REPLAY", "HOLD SPACE"},
        HintCase{"DemoAnyKey", HintSet::Demo, 44, 45, 19, 29, 1, "", "PRESS ANY KEY"},
        HintCase{"EndScreenTitle", HintSet::EndScreen, 44, 45, 19, 29, 1, "Z/X/RETURN", "ESCAPE/R"}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qx::testing
