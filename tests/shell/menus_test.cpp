// The title menu driven through the real loops with scripted key taps.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.hpp"
#include "persist/replays.hpp"
#include "shell/hud.hpp"

namespace qx::testing {
namespace {

// After the logo the title fades in and the menu appears about 100 frames
// after the title loads; after a graphics restart it appears at once.
constexpr int kMenuReadyFromLogo = 140;
constexpr int kMenuReadyAfterRestart = 20;
// A cursor step needs one frame; a confirm blinks 23 frames and the next
// screen waits two more.
constexpr int kConfirmGap = 36;

constexpr int kDown = kKeyArrowDown, kUp = kKeyArrowUp, kLeft = kKeyArrowLeft, kRight = kKeyArrowRight;
constexpr int kOk = kKeyReturn;

struct Tap {
  int visit;  // which load of the title picture the tap belongs to (1 = first)
  int frame;  // presents since that load
  int key;
};

// A list of taps for one title visit, spaced by what each tap needs.
class TapScript {
 public:
  TapScript(std::vector<Tap>* out, int visit, int firstFrame) : out_(out), visit_(visit), frame_(firstFrame) {}
  TapScript& keys(const std::vector<int>& codes) {
    for (int code : codes) {
      out_->push_back(Tap{visit_, frame_, code});
      frame_ += code == kOk ? kConfirmGap : kMoveGap;
    }
    return *this;
  }
  TapScript& times(int code, int n) {
    for (int i = 0; i < n; ++i) keys({code});
    return *this;
  }
  int frame() const { return frame_; }

 private:
  std::vector<Tap>* out_;
  int visit_;
  int frame_;
};

class MenuTest : public GameFixture {
 protected:
  TapScript visit(int n) { return TapScript(&taps_, n, n == 1 ? kMenuReadyFromLogo : kMenuReadyAfterRestart); }

  int titleVisits() const { return countLoads("titleback.bmp"); }
  bool inStage() const { return gGame.stage > 0 && gGame.stageAssetsLoaded; }

  // Runs the whole program; onFrame sees every present after the taps.
  template <typename Fn>
  int run(Fn onFrame, int64_t limit = 8000) {
    everyPresent([this, onFrame, limit](int64_t n) {
      if (n == kLogoSkipAt) tapKey(kKeyReturn);
      const int visits = titleVisits();
      if (visits != visit_) {
        visit_ = visits;
        sinceTitle_ = 0;
      } else {
        ++sinceTitle_;
      }
      for (const Tap& t : taps_)
        if (t.visit == visit_ && t.frame == sinceTitle_) tapKey(t.key);
      onFrame(n);
      if (n >= limit) kit.windowClosed = true;
    });
    return runGame();
  }
  int run() {
    return run([](int64_t) {});
  }

  // Closes the window on the first frame of play, keeping what it saw.
  int runUntilStage() {
    return run([this](int64_t) {
      if (gGame.stage > 0 && stageRank_ < 0) stageRank_ = gGame.rank;
      if (inStage() && !sawStage_) {
        sawStage_ = true;
        stagePlayMode_ = gGame.playMode;
        stageDifficulty_ = gGame.difficulty;
        stagePractice_ = gGame.practice;
        stageNumber_ = gGame.stage;
        ship_ = gShip;
        kit.windowClosed = true;
      }
    });
  }

  std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::vector<Tap> taps_;
  int visit_ = 0;
  int sinceTitle_ = 0;

  bool sawStage_ = false;
  int16_t stagePlayMode_ = -1, stageDifficulty_ = -1, stageNumber_ = 0, stageRank_ = -1;
  uint8_t stagePractice_ = 0;
  PlayerShip ship_;
};

// --- starting a run ------------------------------------------------------------

struct NewGameCase {
  const char* name;
  int key;    // moves from NORMAL, the remembered difficulty
  int count;
  int16_t difficulty;
};

class NewGameTest : public MenuTest, public ::testing::WithParamInterface<NewGameCase> {};

TEST_P(NewGameTest, NewGameStartsStageOneRecordedAtTheChosenDifficulty) {
  const NewGameCase& c = GetParam();
  std::memset(gReplayStream, 0xFF, sizeof gReplayStream);
  visit(1).keys({kOk}).times(c.key, c.count).keys({kOk});
  EXPECT_EQ(runUntilStage(), 0);
  ASSERT_TRUE(sawStage_);
  EXPECT_EQ(stageNumber_, 1);
  EXPECT_EQ(stagePlayMode_, kPlayNormal);
  EXPECT_EQ(stageDifficulty_, c.difficulty);
  EXPECT_EQ(stagePractice_, 0);
  EXPECT_EQ(gGame.lastDifficulty, c.difficulty);
  EXPECT_EQ(gReplayStream[0], static_cast<uint8_t>(c.difficulty)) << "a recording started";
}

INSTANTIATE_TEST_SUITE_P(Cases, NewGameTest,
                         ::testing::Values(NewGameCase{"Normal", kDown, 0, kNormal},
                                           NewGameCase{"Easy", kUp, 1, kEasy},
                                           NewGameCase{"Hard", kDown, 1, kHard},
                                           NewGameCase{"Insane", kDown, 2, kInsane},
                                           NewGameCase{"EasyByWrapping", kDown, 4, kEasy}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, DifficultyReturnGoesBackToTheTopMenu) {
  // RETURN on the difficulty screen, then NEW GAME again starts a run.
  visit(1).keys({kOk}).times(kDown, 3).keys({kOk}).keys({kOk, kOk});
  EXPECT_EQ(runUntilStage(), 0);
  ASSERT_TRUE(sawStage_);
  EXPECT_EQ(stagePlayMode_, kPlayNormal);
  EXPECT_EQ(stageDifficulty_, kNormal);
}

// Once a run has been completed, NEW GAME first asks which run: the
// ordinary one or the one that goes all the way, which its recording marks.
struct RunChoiceCase {
  const char* name;
  bool unlocked;
  int downs;  // on the run choice: 0 FIRST TWO STAGES, 1 ALL THE WAY
  uint8_t longRun;
};

class RunChoiceTest : public MenuTest, public ::testing::WithParamInterface<RunChoiceCase> {};

TEST_P(RunChoiceTest, NewGameStartsTheChosenRun) {
  const RunChoiceCase& c = GetParam();
  if (c.unlocked) writeFile(user_ / "Option/unlock.dat", "1\n");
  TapScript script = visit(1);
  script.keys({kOk});
  if (c.unlocked) script.times(kDown, c.downs).keys({kOk});
  script.keys({kOk});
  EXPECT_EQ(runUntilStage(), 0);
  ASSERT_TRUE(sawStage_);
  EXPECT_EQ(stageNumber_, 1);
  EXPECT_EQ(stagePlayMode_, kPlayNormal);
  EXPECT_EQ(stageDifficulty_, kNormal);
  EXPECT_EQ(gGame.longRun, c.longRun);
  EXPECT_EQ(gReplayStream[0], c.longRun ? (kNormal | kLongRunMark) : kNormal) << "the recording says which run";
}

INSTANTIATE_TEST_SUITE_P(Cases, RunChoiceTest,
                         ::testing::Values(RunChoiceCase{"NotYetOffered", false, 0, 0},
                                           RunChoiceCase{"FirstTwoStages", true, 0, 0},
                                           RunChoiceCase{"AllTheWay", true, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PracticeCase {
  const char* name;
  int16_t startRecord;  // written to the NORMAL start-record file
  int stageRights;
  int16_t expectStage;
  // Written as the unlock file, with stage 3 put in the content pack.
  const char* unlockFile = nullptr;
};

class PracticeTest : public MenuTest, public ::testing::WithParamInterface<PracticeCase> {};

TEST_P(PracticeTest, PracticeAppliesItsSetUpAndStaysUnrecorded) {
  const PracticeCase& c = GetParam();
  writeFile(user_ / "Option/start1.dat", std::to_string(c.startRecord) + "\n");
  if (c.unlockFile) {
    writeFile(user_ / "Option/unlock.dat", c.unlockFile);
    writeFile(content_ / "data_noenc/map/stage03/map.fmf", emptyStageMap());
  }
  visit(1)
      .times(kDown, 3)
      .keys({kOk, kOk})  // PRACTICE, NORMAL
      .times(kRight, c.stageRights)
      .keys({kDown})
      .times(kRight, 5)  // RANK 5
      .keys({kDown, kRight})  // LEFT KIND GREEN
      .keys({kDown})
      .times(kRight, 3)  // LEFT LEVEL 3
      .keys({kDown, kLeft})  // RIGHT KIND BRUE
      .keys({kDown, kLeft})  // RIGHT LEVEL 5 (wraps from 0)
      .keys({kDown, kLeft})  // BOMB STOCK 2
      .keys({kDown, kOk});   // START
  EXPECT_EQ(runUntilStage(), 0);
  ASSERT_TRUE(sawStage_);
  EXPECT_EQ(stageNumber_, c.expectStage);
  EXPECT_EQ(stagePlayMode_, kPlayUnrecorded);
  EXPECT_EQ(stagePractice_, 1);
  EXPECT_EQ(stageDifficulty_, kNormal);
  EXPECT_EQ(stageRank_, 50);
  EXPECT_EQ(ship_.weaponKind[0], 1);
  EXPECT_EQ(ship_.weaponLevel[0], 3);
  EXPECT_EQ(ship_.weaponKind[1], 2);
  EXPECT_EQ(ship_.weaponLevel[1], 5);
  EXPECT_EQ(ship_.bombs, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PracticeTest,
    ::testing::Values(PracticeCase{"NoRunYetStaysOnStageOne", 0, 1, 1},
                      PracticeCase{"StageTwoReached", 2, 1, 2},
                      PracticeCase{"StageWrapsBackToOne", 2, 2, 1},
                      PracticeCase{"DamagedRecordOffersNoMoreThanTwo", 9, 3, 2},
                      PracticeCase{"UnlockedOffersStageThreeAfterTwo", 2, 2, 3, "1\n"},
                      PracticeCase{"UnlockedWrapsBackToOne", 2, 3, 1, "1\n"},
                      PracticeCase{"UnlockedWithoutARecordGoesFromOneToThree", 0, 1, 3, "1\n"},
                      PracticeCase{"ADamagedUnlockOffersOnlyTheRun", 2, 2, 1, "1 ok\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the demo ------------------------------------------------------------------

struct DemoCase {
  const char* name;
  int moveAt;  // 0: no move
  int earliest, latest;  // presents since the title loaded
};

class DemoTest : public MenuTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoTest, IdleTopMenuStartsTheDemo) {
  const DemoCase& c = GetParam();
  if (c.moveAt) taps_.push_back(Tap{1, c.moveAt, kDown});
  int startedAt = -1;
  EXPECT_EQ(run([&](int64_t) {
              if (startedAt < 0 && gGame.stage == 1) {
                startedAt = sinceTitle_;
                EXPECT_EQ(gGame.playMode, kPlayDemo);
                kit.windowClosed = true;
              }
            }),
            0);
  EXPECT_GE(startedAt, c.earliest);
  EXPECT_LE(startedAt, c.latest);
}

INSTANTIATE_TEST_SUITE_P(Cases, DemoTest,
                         ::testing::Values(DemoCase{"Untouched", 0, 2400, 2400 + kMenuReadyFromLogo},
                                           DemoCase{"MovingRestartsTheCount", 1000, 3400, 3410}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- leaving ---------------------------------------------------------------------

struct EscapeCase {
  const char* name;
  std::vector<int> path;
};

class EscapeTest : public MenuTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, EscapeEndsTheProgramFromAnyScreen) {
  TapScript script = visit(1);
  for (int key : GetParam().path) script.keys({key});
  script.keys({kKeyEscape});
  EXPECT_EQ(run(), 0);
  EXPECT_FALSE(gGame.keepRunning);
  EXPECT_EQ(gGame.stage, 0);
  EXPECT_EQ(titleVisits(), 1);
  EXPECT_FALSE(kit.windowClosed) << "the program ended before the frame limit";
}

const std::vector<int> kToConfig = {kDown, kDown, kDown, kDown, kOk};
std::vector<int> configThen(std::initializer_list<int> more) {
  std::vector<int> v = kToConfig;
  v.insert(v.end(), more);
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeTest,
    ::testing::Values(EscapeCase{"Top", {}}, EscapeCase{"Difficulty", {kOk}},
                      EscapeCase{"Practice", {kDown, kDown, kDown, kOk, kOk}}, EscapeCase{"Config", kToConfig},
                      EscapeCase{"KeyConfig", configThen({kOk})},
                      EscapeCase{"PadConfig", configThen({kDown, kOk})},
                      EscapeCase{"Sound", configThen({kDown, kDown, kOk})},
                      EscapeCase{"Display", configThen({kDown, kDown, kDown, kOk})},
                      EscapeCase{"DataReset", configThen({kDown, kDown, kDown, kDown, kOk})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, QuitEndsTheProgram) {
  visit(1).keys({kUp, kOk});
  EXPECT_EQ(run(), 0);
  EXPECT_FALSE(gGame.keepRunning);
  EXPECT_FALSE(kit.windowClosed);
}

// --- configuration -------------------------------------------------------------

TEST_F(MenuTest, DisplayResolutionRestartsTheGraphicsAndReopensOnTheSameRow) {
  // Visit 1: RESOLUTION to 640 x 480. Visit 2 (after the restart, no logo):
  // RIGHT again acts on RESOLUTION, back to 1024 x 768. Visit 3: ASPECT
  // RATIO LEFT twice walks 4:3 -> 16:9 -> 16:10 without a restart.
  visit(1).keys(configThen({kDown, kDown, kDown, kOk})).keys({kDown, kRight});
  int widthOnVisit2 = 0, widthOnVisit3 = 0;
  visit(2).keys({kRight});
  visit(3).keys({kDown, kLeft, kLeft}).keys({kKeyEscape});
  EXPECT_EQ(run([&](int64_t) {
              if (titleVisits() == 2 && sinceTitle_ == 1) widthOnVisit2 = kit.width;
              if (titleVisits() == 3 && sinceTitle_ == 1) widthOnVisit3 = kit.width;
            }),
            0);
  EXPECT_EQ(widthOnVisit2, 640);
  EXPECT_EQ(widthOnVisit3, 1024);
  EXPECT_EQ(titleVisits(), 3);
  EXPECT_EQ(countLoads("logo.bmp"), 1) << "no logo after a graphics restart";
  EXPECT_EQ(gOptions.resolution, 1);
  EXPECT_EQ(gOptions.aspect, 1);
  EXPECT_EQ(readText(user_ / "Option/screen.dat"), "11111\n");
}

TEST_F(MenuTest, WideAspectAtSmallResolutionSwitchesToLargeAndKeepsTheRow) {
  writeFile(user_ / "Option/screen.dat", "111\n");  // 640 x 480, windowed, VERTICAL
  // Visit 1: ASPECT RATIO LEFT to 16:9 forces 1024 x 768 and restarts.
  // Visit 2: LEFT again acts on ASPECT RATIO (16:9 -> 16:10).
  visit(1).keys(configThen({kDown, kDown, kDown, kOk})).keys({kDown, kDown, kLeft});
  visit(2).keys({kLeft, kKeyEscape});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(titleVisits(), 2);
  EXPECT_EQ(gOptions.resolution, 1);
  EXPECT_EQ(gOptions.aspect, 1);
}

TEST_F(MenuTest, ScreenAndControlModesApplyWithoutARestart) {
  // SCREEN MODE to SIDE, then CONTROL MODE to SIDE (allowed now). Under SIDE
  // control the joypad is read a quarter turn round: the right arrow is
  // logical UP and the down arrow logical RIGHT, so they step back to
  // SCREEN MODE and turn it VERTICAL, which takes CONTROL MODE with it.
  TapScript s = visit(1);
  s.keys(configThen({kDown, kDown, kDown, kOk}))
      .keys({kDown, kDown, kDown, kRight})  // SCREEN MODE: SIDE
      .keys({kDown, kRight});               // CONTROL MODE: SIDE
  const int checkAt = s.frame() + 1;
  s.keys({kRight, kDown}).keys({kKeyEscape});
  int16_t screenSeen = -1, controlSeen = -1;
  EXPECT_EQ(run([&](int64_t) {
              if (sinceTitle_ == checkAt) {
                screenSeen = gOptions.screenMode;
                controlSeen = gOptions.controlMode;
              }
            }),
            0);
  EXPECT_EQ(screenSeen, 0);
  EXPECT_EQ(controlSeen, 0);
  EXPECT_EQ(gOptions.screenMode, 1);
  EXPECT_EQ(gOptions.controlMode, 1);
  EXPECT_EQ(titleVisits(), 1) << "no graphics restart";
}

TEST_F(MenuTest, KeyConfigAssignsWithTheSwapRuleAndDefaultRestores) {
  // SHOT row takes X (BOMB's key): BOMB gets Z. Then DEFAULT would undo it,
  // so the check is taken before DEFAULT is confirmed.
  TapScript s = visit(1);
  s.keys(configThen({kOk})).times(kDown, 4).keys({45});  // X on SHOT
  const int checkAt = s.frame() + 2;
  s.times(kDown, 5).keys({kOk});  // DEFAULT
  s.keys({kKeyEscape});
  KeyConfig seen;
  uint8_t blocked = 0;
  EXPECT_EQ(run([&](int64_t) {
              if (sinceTitle_ == checkAt) {
                seen = gKeyConfig;
                blocked = gPresent.screenshotsBlocked;
              }
            }),
            0);
  EXPECT_EQ(seen.shot, 45);
  EXPECT_EQ(seen.bomb, 44);
  EXPECT_EQ(blocked, 1);
  EXPECT_EQ(gKeyConfig.shot, 44) << "DEFAULT restored the keys";
  EXPECT_EQ(gKeyConfig.bomb, 45);
}

TEST_F(MenuTest, KeyConfigIgnoresTheConfiguredDirectionKeysForTheCursor) {
  // S (the configured DOWN key) is captured by the LEFT row instead of
  // moving the cursor; LEFT's old key A goes to DOWN by the swap.
  visit(1).keys(configThen({kOk})).keys({31}).keys({kKeyEscape});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(gKeyConfig.left, 31);
  EXPECT_EQ(gKeyConfig.down, 30);
}

TEST_F(MenuTest, PadConfigAssignsAButtonWithTheSwapRule) {
  // BOMB row takes button 1 (index 4, SHOT's): SHOT gets BOMB's index 5.
  TapScript s = visit(1);
  s.keys(configThen({kDown, kOk})).keys({kDown});
  const int pressAt = s.frame();
  s.keys({0});  // placeholder slot for the button press
  s.keys({kKeyEscape});
  EXPECT_EQ(run([&](int64_t) {
              kit.pad.bits = sinceTitle_ == pressAt ? (1u << 4) : 0u;
            }),
            0);
  EXPECT_EQ(gPadConfig.bomb, 4);
  EXPECT_EQ(gPadConfig.shot, 5);
}

TEST_F(MenuTest, SoundVolumesMoveWithinTheirRange) {
  // Seeded volumes are 50: SE down 3, MUSIC up 2.
  visit(1).keys(configThen({kDown, kDown, kOk})).times(kLeft, 3).keys({kDown}).times(kRight, 2).keys({kKeyEscape});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(readText(user_ / "Option/volumese.dat"), "47\n");
  EXPECT_EQ(readText(user_ / "Option/volumemusic.dat"), "52\n");
}

TEST_F(MenuTest, DataResetRestoresDefaultsAndDeletesOnlyThePlayersFiles) {
  namespace fs = std::filesystem;
  writeFile(user_ / "Option/score1.dat", "123456\n");
  writeFile(user_ / "Option/start1.dat", "2\n");
  writeFile(user_ / "Option/confKey4.dat", "57\n");
  writeFile(user_ / "Option/volumese.dat", "7\n");
  writeFile(user_ / "Option/sav/save01.dat", "slot");
  writeFile(user_ / "replay/NORMAL-000000100pts.rpy", "run");
  writeFile(user_ / "ScreenShots/SS0001.bmp", "shot");
  writeFile(user_ / "replay/kept/inner.rpy", "not recursed into");
  writeFile(root_ / "outside/precious.dat", "keep me");
  fs::create_symlink(root_ / "outside/precious.dat", user_ / "replay/link.rpy");

  // CONFIG, DATA RESET (opens on NO), UP to YES, confirm. The title comes
  // back on CONFIG: confirming KEY CONFIG there blocks screenshots.
  visit(1).keys(configThen({kDown, kDown, kDown, kDown, kOk})).keys({kUp, kOk});
  visit(2).keys({kOk});
  uint8_t blockedOnVisit2 = 0;
  EXPECT_EQ(run([&](int64_t) {
              if (titleVisits() == 2 && sinceTitle_ == kMenuReadyAfterRestart + kConfirmGap) {
                blockedOnVisit2 = gPresent.screenshotsBlocked;
                tapKey(kKeyEscape);
              }
            }),
            0);
  EXPECT_EQ(titleVisits(), 2);
  EXPECT_EQ(blockedOnVisit2, 1) << "reopened on CONFIG";

  EXPECT_FALSE(fileExists(user_ / "Option/sav/save01.dat"));
  EXPECT_FALSE(fileExists(user_ / "replay/NORMAL-000000100pts.rpy"));
  EXPECT_FALSE(fileExists(user_ / "ScreenShots/SS0001.bmp"));
  EXPECT_TRUE(fileExists(user_ / "replay/kept/inner.rpy"));
  EXPECT_TRUE(fileExists(root_ / "outside/precious.dat"));
  EXPECT_EQ(readText(root_ / "outside/precious.dat"), "keep me");
  EXPECT_TRUE(fs::is_directory(user_ / "Option/sav"));
  EXPECT_TRUE(fs::is_directory(user_ / "replay"));

  EXPECT_EQ(readText(user_ / "Option/score1.dat"), "0\n");
  EXPECT_EQ(readText(user_ / "Option/start1.dat"), "1\n") << "0 written, then the clamped 1 at shutdown";
  EXPECT_EQ(readText(user_ / "Option/confKey4.dat"), "44\n");
  EXPECT_EQ(readText(user_ / "Option/volumese.dat"), "50\n");
  EXPECT_EQ(readText(user_ / "Option/screen.dat"), "1011\n") << "4:3, 1024 x 768, full screen";
  EXPECT_EQ(readText(user_ / "Option/savess.dat"), "1\n");
}

TEST_F(MenuTest, DataResetNoChangesNothing) {
  writeFile(user_ / "replay/NORMAL-000000100pts.rpy", "run");
  visit(1).keys(configThen({kDown, kDown, kDown, kDown, kOk})).keys({kOk}).keys({kKeyEscape});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(titleVisits(), 1);
  EXPECT_TRUE(fileExists(user_ / "replay/NORMAL-000000100pts.rpy"));
}

}  // namespace
}  // namespace qx::testing
