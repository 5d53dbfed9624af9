// Held counters, the keyboard fold, control modes and the replay stream.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "game_fixture.hpp"
#include "shell/input.hpp"

namespace qx::testing {
namespace {

// controlMode 1 is set so the pad is read unturned, except in tests that pick mode 0 themselves.
class InputTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    gOptions.controlMode = 1;
  }
  void sample(int frames = 1) {
    // These samples are not in-game frames, so the replay stream is neither read nor written;
    // direction keys are included.
    for (int i = 0; i < frames; ++i) sampleInput(false, true);
  }
  // One live in-game frame, as the main loop samples it.
  void sampleLive() {
    // replayPos is advanced by hand because sampleInput leaves it in place, as the main loop's own
    // step does.
    sampleInput(true, true);
    gGame.replayPos += 1;
  }
};

TEST_F(InputTest, CountersRiseWhileHeldSaturateAndDropOnRelease) {
  // Key 44 is the default shot key here, since holding it alone drives PadHeld for the shot
  // button.
  kit.keys[44] = 1;
  sample(3);
  EXPECT_EQ(KeyHeld[44], 3u);
  // 20000 frames show both counters saturating at 9999 instead of wrapping around.
  sample(20000);
  EXPECT_EQ(KeyHeld[44], 9999u);
  EXPECT_EQ(PadHeld[gPadConfig.shot], 9999);
  kit.keys[44] = 0;
  sample();
  EXPECT_EQ(KeyHeld[44], 0u);
  EXPECT_EQ(PadHeld[gPadConfig.shot], 0);
}

TEST_F(InputTest, KeysFoldIntoPadCountersTakingTheLargest) {
  kit.keys[kKeyArrowUp] = 1;
  sample(5);
  kit.keys[gKeyConfig.up] = 1;  // W joins later
  sample(2);
  // The arrow has been held for 7 frames and W for 2. The pad counter takes the larger value, 7.
  EXPECT_EQ(PadHeld[gPadConfig.up], 7) << "the arrow's longer count wins";

  // Without direction keys (KEY CONFIG) only the arrows move the cursor.
  clearHeldCounters();
  kit.keys[kKeyArrowUp] = 0;
  // With the second argument false, W is still counted on its own key counter but no longer feeds
  // the pad's up counter.
  sampleInput(false, false);
  EXPECT_EQ(PadHeld[gPadConfig.up], 0);
  EXPECT_EQ(KeyHeld[gKeyConfig.up], 1u);
}

TEST_F(InputTest, JoypadHatAndDpadCountAsDirections) {
  struct Case {
    int32_t hat;
    int expectedBit;
  } cases[] = {{0, 3}, {4500, 3}, {9000, 2}, {13500, 2}, {18000, 0}, {22500, 1}, {27000, 1}, {31500, 3}};
  for (const Case& c : cases) {
    clearHeldCounters();
    kit.pad = PadState{};
    kit.pad.hat[2] = c.hat;  // the first hat that is not centred counts
    sample();
    EXPECT_EQ(PadHeld[c.expectedBit], 1) << "hat " << c.hat;
  }
  clearHeldCounters();
  kit.pad = PadState{};
  kit.pad.dpadLeft = true;
  // The d-pad feeds the same direction bits as the hat, and the button bits count on their own
  // indices alongside it.
  kit.pad.bits = 1u << 5;
  sample();
  EXPECT_EQ(PadHeld[1], 1);
  EXPECT_EQ(PadHeld[5], 1);
}

TEST_F(InputTest, SideControlModeTurnsThePadAQuarter) {
  // Mode 0 turns the pad a quarter: pad right reads as logical up, and the table maps logical up,
  // down, left and right to pad bits 2, 1, 3 and 0.
  gOptions.controlMode = 0;
  kit.pad.bits = 1u << 2;  // pad right
  sample();
  EXPECT_GT(logicalHeld(kDirUp), 0);
  EXPECT_EQ(logicalHeld(kDirRight), 0);
  EXPECT_EQ(currentInputBits(), kInUp);

  struct Turn {
    int logical, pad;
  } turns[] = {{kDirUp, 2}, {kDirDown, 1}, {kDirLeft, 3}, {kDirRight, 0}};
  for (const Turn& t : turns) EXPECT_EQ(logicalPadIndex(t.logical), t.pad);
  // An index outside the pad table reads -1 instead of a count.
  EXPECT_EQ(padHeld(16), -1);
}

TEST_F(InputTest, RecordedForwardPlaysBackForwardUnderEitherControlMode) {
  gGame.stage = 1;
  gGame.playMode = kPlayNormal;
  gOptions.controlMode = 0;
  startRecording();
  kit.pad.bits = 1u << 2;  // SIDE: pad right is forward
  sampleLive();
  // Recording stores logical bits, so forward under mode 0 is saved as kInUp. The first live frame
  // writes index 1.
  EXPECT_EQ(gReplayStream[1], kInUp);

  for (uint8_t mode : {0, 1}) {
    gOptions.controlMode = mode;
    clearHeldCounters();
    gGame.playMode = kPlayReplay;
    gGame.replayPos = 1;
    // Playback takes input from the stream alone, so logical up comes back as forward in either
    // control mode, whatever the live pad holds.
    kit.pad.bits = 1u << 0;  // the live pad is ignored in playback
    sampleInput(true, true);
    EXPECT_GT(logicalHeld(kDirUp), 0) << "control mode " << int(mode);
    EXPECT_EQ(logicalHeld(kDirDown), 0) << "control mode " << int(mode);
  }
}

TEST_F(InputTest, PlaybackCountsUpAndClearsFromTheStream) {
  gGame.stage = 1;
  gGame.playMode = kPlayReplay;
  gGame.replayPos = 1;
  gReplayStream[1] = kInShot;
  gReplayStream[2] = kInShot | kInBomb;
  gReplayStream[3] = 0;
  sampleLive();
  sampleLive();
  // Stream entries 1 and 2 both hold shot, so its counter reaches 2, while bomb appears only in
  // entry 2 and counts 1. Entry 3 is empty and drops shot back to 0.
  EXPECT_EQ(PadHeld[gPadConfig.shot], 2);
  EXPECT_EQ(PadHeld[gPadConfig.bomb], 1);
  sampleLive();
  EXPECT_EQ(PadHeld[gPadConfig.shot], 0);
}

TEST_F(InputTest, PausedAndMenuFramesNeitherReadNorWriteTheStream) {
  gGame.stage = 1;
  gGame.playMode = kPlayNormal;
  startRecording();
  kit.keys[gKeyConfig.shot] = 1;
  gGame.paused = 1;
  // Neither the paused live frame nor the non-live frame writes anything. The first unpaused live
  // frame still writes index 1, because sampleInput does not move replayPos.
  sampleInput(true, true);
  sampleInput(false, true);
  gGame.paused = 0;
  EXPECT_EQ(gReplayStream[1], 0);
  sampleInput(true, true);
  EXPECT_EQ(gReplayStream[1], kInShot);
}

TEST_F(InputTest, StreamEndIsNeitherWrittenNorReadPast) {
  gGame.stage = 1;
  gGame.playMode = kPlayNormal;
  startRecording();
  kit.keys[gKeyConfig.shot] = 1;
  // The last index still records. One past the end only checks that no write happens, and a read
  // far past the end yields no input.
  gGame.replayPos = kReplayStreamSize - 1;
  sampleInput(true, true);
  EXPECT_EQ(gReplayStream[kReplayStreamSize - 1], kInShot) << "the last element is still recorded";
  gGame.replayPos = kReplayStreamSize;
  sampleInput(true, true);  // must not write outside the stream

  gGame.playMode = kPlayReplay;
  clearHeldCounters();
  gGame.replayPos = kReplayStreamSize + 5;
  sampleInput(true, true);
  EXPECT_EQ(PadHeld[gPadConfig.shot], 0) << "past the end a replay reads no input";
}

TEST_F(InputTest, MenuCursorStepsOnceThenRepeatsAfterSixteenFrames) {
  kit.keys[kKeyArrowDown] = 1;
  std::vector<int> cursors;
  int cursor = 0;
  // Each frame samples the held arrow and then asks for a cursor step: it steps when the held
  // count is 1 and then on every frame once the count passes 16.
  for (int frame = 1; frame <= 19; ++frame) {
    sample();
    cursor = menuCursor(cursor, 100, 0);
    cursors.push_back(cursor);
  }
  // Moves on frame 1, then on frames 17, 18, 19.
  EXPECT_EQ(cursors[0], 1);
  EXPECT_EQ(cursors[15], 1);
  EXPECT_EQ(cursors[16], 2);
  EXPECT_EQ(cursors[18], 4);

  clearHeldCounters();
  kit.keys[kKeyArrowDown] = 0;
  kit.keys[kKeyArrowUp] = 1;
  sample();
  // With the arguments 5 and 1, the cursor wraps between items 1 and 4 in both directions.
  EXPECT_EQ(menuCursor(1, 5, 1), 4) << "wraps below the first item to the last";
  clearHeldCounters();
  kit.keys[kKeyArrowUp] = 0;
  kit.keys[kKeyArrowDown] = 1;
  sample();
  EXPECT_EQ(menuCursor(4, 5, 1), 1) << "wraps past the last item to the first";
}

TEST_F(InputTest, CaptureTakesTheFirstDownKeyInCaptureOrder) {
  // captureKey() returns the first held key in kCaptureOrder, not the lowest code. When none of
  // the held keys can be captured, it returns 0.
  kit.keys[2] = 1;   // "1", late in the order
  kit.keys[44] = 1;  // Z, before it
  EXPECT_EQ(captureKey(), 44);
  kit.keys[14] = 1;  // BACK comes first of all
  EXPECT_EQ(captureKey(), 14);
  std::memset(kit.keys, 0, sizeof kit.keys);
  kit.keys[kKeyEscape] = 1;
  kit.keys[kKeyArrowUp] = 1;
  EXPECT_EQ(captureKey(), 0) << "Escape and the arrows cannot be captured";

  // The order holds 81 distinct codes, and each of them has a name, so any captured key can be
  // shown.
  std::set<int> order(std::begin(kCaptureOrder), std::end(kCaptureOrder));
  EXPECT_EQ(order.size(), 81u);
  for (int code : order) EXPECT_NE(keyName(code), nullptr) << code;
}

TEST_F(InputTest, KeyNameTableLabelsListedCodesOnly) {
  struct Row {
    int code;
    const char* label;
  } rows[] = {{1, "ESCAPE"}, {11, "0"}, {28, "RETURN"}, {29, "LCONTROL"}, {57, "SPACE"},
              {125, "YEN"},  {156, "NUMPADENTER"}, {200, "UP"}, {211, "DELETE"}};
  for (const Row& r : rows) EXPECT_STREQ(keyName(r.code), r.label);
  // Codes missing from the table, such as 13, 40 and 69, have no label; exactly 101 of the 256
  // codes are named.
  for (int code : {0, 13, 40, 41, 69, 84, 212, 255}) EXPECT_EQ(keyName(code), nullptr) << code;
  int labelled = 0;
  for (int code = 0; code < 256; ++code) labelled += keyName(code) != nullptr;
  EXPECT_EQ(labelled, 101);
}

TEST_F(InputTest, ConfiguredCodesOutsideTheTablesNeverIndexOutside) {
  // A pad index beyond the table reads -1, so shot stays clear even though the key at the low byte
  // of the configured code is held.
  gKeyConfig.shot = 0x12345;  // low byte 0x45 = 69
  gPadConfig.shot = 40;
  kit.keys[0x45] = 1;
  sample();
  EXPECT_EQ(padHeld(gPadConfig.shot), -1);
  EXPECT_EQ(currentInputBits() & kInShot, 0);
}

}  // namespace
}  // namespace qx::testing
