// Option and record files: defaults, round trips and damaged contents.
#include "persist/options.hpp"

#include "persist_fixture.hpp"

namespace qx::testing {
namespace {

class OptionsTest : public PersistFixture {};

// Resolution and windowed are set away from their expected values first, so the checks prove that
// loadOptions assigns its defaults even when no option file exists, rather than leaving what was
// already in memory.
TEST_F(OptionsTest, NoFilesGiveFullScreenVerticalBigAndSilent) {
  gOptions.resolution = 0;
  gOptions.windowed = 1;
  loadOptions();
  EXPECT_EQ(gOptions.aspect, 0);
  EXPECT_EQ(gOptions.resolution, 1);
  EXPECT_EQ(gOptions.windowed, 0);
  EXPECT_EQ(gOptions.screenMode, 1);
  EXPECT_EQ(gOptions.controlMode, 1);
  // With no file the volumes load as 0, unlike the 50 that dataReset gives them further down.
  EXPECT_EQ(gOptions.seVolume, 0);
  EXPECT_EQ(gOptions.musicVolume, 0);
  EXPECT_EQ(gKeyConfig.shot, 44);
  EXPECT_EQ(gPadConfig.pause, 7);
}

// The screen file holds one number read one decimal digit per field, in the order aspect,
// resolution, windowed, screenMode, controlMode: 21010 gives 2, 1, 0, 1, 0.
TEST_F(OptionsTest, ScreenFileRoundTrip21010) {
  put("Option/screen.dat", "21010\n");
  loadOptions();
  EXPECT_EQ(gOptions.aspect, 2);
  EXPECT_EQ(gOptions.resolution, 1);
  EXPECT_EQ(gOptions.windowed, 0);
  EXPECT_EQ(gOptions.screenMode, 1);
  EXPECT_EQ(gOptions.controlMode, 0);
  // The file is overwritten with other contents before saving, so the final check proves
  // saveOptions rebuilt "21010" from memory rather than leaving the file alone.
  put("Option/screen.dat", "0\n");
  saveOptions();
  EXPECT_EQ(get("Option/screen.dat"), "21010\n");
}

// The numbered key files map to fields of gKeyConfig: file 4 is shot here, and file 5 is bomb in a
// later test.
TEST_F(OptionsTest, KeyFileChoosesTheShotKey) {
  put("Option/confKey4.dat", "57\n");
  loadOptions();
  EXPECT_EQ(gKeyConfig.shot, 57);
}

// Out-of-range stages survive loading: 0 and 7 stay 0 and 7 in memory. The damaged cases below
// show that 12 and -3 are refused instead.
TEST_F(OptionsTest, StartRecordStaysUntilSavedThenMemoryIsClampedButNotTheFile) {
  put("Option/start0.dat", "0\n");
  put("Option/start1.dat", "2\n");
  put("Option/start2.dat", "7\n");
  loadStartRecords();
  EXPECT_EQ(gRecords.startStage[0], 0);
  EXPECT_EQ(gRecords.startStage[2], 7);
  // Saving writes the values as they are, then clamps memory: 0 rises to 1, 7 falls to 2 and 2
  // stays 2. The files still hold 0 and 7 afterwards.
  saveStartRecords();
  EXPECT_EQ(gRecords.startStage[0], 1);
  EXPECT_EQ(gRecords.startStage[1], 2);
  EXPECT_EQ(gRecords.startStage[2], 2);
  EXPECT_EQ(get("Option/start0.dat"), "0\n");
  EXPECT_EQ(get("Option/start2.dat"), "7\n");
}

// kHard selects score2.dat. Only that difficulty's file is written, so score1.dat must not appear.
TEST_F(OptionsTest, HighScoreWrittenForTheRunsDifficultyOnly) {
  gGame.difficulty = kHard;
  gGame.score = 98765430;
  saveHighScore();
  EXPECT_EQ(gRecords.hiScore[kHard], 98765430);
  EXPECT_EQ(get("Option/score2.dat"), "98765430\n");
  EXPECT_FALSE(fileExists(user_ / "Option/score1.dat"));
  // Clearing the records before reloading proves that the value comes back from the file and not
  // from what saveHighScore left in memory.
  gRecords = Records{};
  loadHighScores();
  EXPECT_EQ(gRecords.hiScore[kHard], 98765430);
}

// Each damaged file leaves its value as it was (the default here).
struct DamagedOption {
  // The path is relative to the player folder, and contents is every byte written there, which may
  // be empty or binary.
  const char* file;
  const char* contents;
};

class DamagedOptionTest : public OptionsTest, public ::testing::WithParamInterface<DamagedOption> {};

// One file is damaged per case, then all four loaders run, so a bad value leaking into any field
// of any record shows up. The expected values are the fixture's start values.
TEST_P(DamagedOptionTest, KeepsEveryDefault) {
  put(GetParam().file, GetParam().contents);
  loadOptions();
  loadHighScores();
  loadStartRecords();
  loadScreenshotNumber();
  // Default-built configs serve as the reference, so the check follows whatever defaults KeyConfig
  // and PadConfig define.
  const KeyConfig keys;
  const PadConfig pads;
  EXPECT_EQ(gKeyConfig.left, keys.left);
  EXPECT_EQ(gKeyConfig.shot, keys.shot);
  EXPECT_EQ(gKeyConfig.pause, keys.pause);
  EXPECT_EQ(gPadConfig.shot, pads.shot);
  EXPECT_EQ(gPadConfig.pause, pads.pause);
  EXPECT_EQ(gOptions.seVolume, 0);
  EXPECT_EQ(gOptions.musicVolume, 0);
  EXPECT_EQ(gOptions.aspect, 0);
  EXPECT_EQ(gOptions.resolution, 1);
  for (int d = 0; d < 4; ++d) {
    EXPECT_EQ(gRecords.hiScore[d], 0);
    EXPECT_EQ(gRecords.startStage[d], 0);
  }
  EXPECT_EQ(gRecords.screenshotNumber, 0);
}

// Cases: a word, an empty file, numbers past 32 bits, including 4294967296, which is one past the
// unsigned 32-bit range, key values 256 and -1, a letter, pad values 3 and 12, volumes -5 and 101,
// a screen number whose first digit is 3, screen numbers 65536 and -1, stages 12 and -3, a doubled
// sign, and raw bytes.
const DamagedOption kDamagedOptions[] = {
    {"Option/score0.dat", "lots\n"},
    {"Option/score1.dat", ""},
    {"Option/score3.dat", "99999999999999999999\n"},
    {"Option/score2.dat", "4294967296\n"},
    {"Option/confKey0.dat", "256\n"},
    {"Option/confKey4.dat", "-1\n"},
    {"Option/confKey8.dat", "W\n"},
    {"Option/confPad0.dat", "3\n"},
    {"Option/confPad3.dat", "12\n"},
    {"Option/volumese.dat", "-5\n"},
    {"Option/volumemusic.dat", "101\n"},
    {"Option/screen.dat", "31111\n"},
    {"Option/screen.dat", "65536\n"},
    {"Option/screen.dat", "-1\n"},
    {"Option/start1.dat", "12\n"},
    {"Option/start3.dat", "-3\n"},
    {"Option/savess.dat", "--4\n"},
    {"Option/savess.dat", "\x01\x02\x03"},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedOptionTest, ::testing::ValuesIn(kDamagedOptions));

// The reader skips leading blanks and newlines and stops at the first non-digit after the number.
// A single minus sign is accepted, as in -1, while "--4" in the damaged cases is not.
TEST_F(OptionsTest, NumberAfterBlanksAndBeforeTrailingTextIsRead) {
  put("Option/confKey5.dat", "  \n\t57 trailing words\n");
  put("Option/savess.dat", "-1\n");
  loadOptions();
  loadScreenshotNumber();
  EXPECT_EQ(gKeyConfig.bomb, 57);
  EXPECT_EQ(gRecords.screenshotNumber, -1);
}

// Without the cap the whole megabyte would be parsed. With it, the first 64 bytes are 64 digits,
// which is still far past 32 bits, so the value is refused and stays 0.
TEST_F(OptionsTest, AHugeFileIsNotReadWhole) {
  put("Option/score0.dat", "12" + std::string(1 << 20, '3'));
  loadHighScores();
  EXPECT_EQ(gRecords.hiScore[0], 0) << "the first 64 bytes do not fit 32 bits";
}

// Any file left in Option/ without a .dat extension, such as a temporary copy from a write, fails
// this test. Folders such as Option/sav are skipped.
TEST_F(OptionsTest, WritesLeaveNoTemporaryFiles) {
  gOptions.seVolume = 70;
  saveOptions();
  saveScreenshotNumber();
  saveStartRecords();
  for (const auto& entry : std::filesystem::directory_iterator(user_ / "Option")) {
    if (entry.is_directory()) continue;
    EXPECT_EQ(entry.path().extension(), ".dat") << entry.path();
  }
  EXPECT_EQ(get("Option/volumese.dat"), "70\n");
}

// saveOptions does not recreate a missing Option folder.
TEST_F(OptionsTest, MissingOptionFolderWritesNothing) {
  std::filesystem::remove_all(user_ / "Option");
  saveOptions();
  EXPECT_FALSE(fileExists(user_ / "Option"));
}

// The test sets every setting and record away from its default and plants player files,
// subfolders, a file link and a linked folder. It then checks which of them dataReset resets,
// deletes or leaves.
TEST_F(OptionsTest, DataResetRestoresSettingsClearsRecordsAndDeletesPlayerFiles) {
  gOptions.aspect = 2;
  gOptions.windowed = 1;
  gOptions.resolution = 0;
  gKeyConfig.shot = 57;
  gPadConfig.bomb = 9;
  gRecords.screenshotNumber = 40;
  for (int d = 0; d < 4; ++d) {
    gRecords.hiScore[d] = 1000 + d;
    gRecords.startStage[d] = 2;
  }
  put("Option/sav/save03.dat", "x");
  put("replay/EASY-000000100pts.rpy", "x");
  put("ScreenShots/SS0001.bmp", "x");
  std::filesystem::create_directories(user_ / "replay/kept");
  put("Option/score1.dat", "1001\n");
  put("outside.txt", "keep");
  // replay/link.rpy is a link to a file outside replay/. After the reset, both the link and the
  // file it names must still be there.
  std::filesystem::create_symlink(user_ / "outside.txt", user_ / "replay/link.rpy");
  // A folder that is a link leads out of the player's folder: left alone.
  std::filesystem::create_directories(root_ / "elsewhere");
  std::ofstream(root_ / "elsewhere/SS0009.bmp") << "keep";
  std::filesystem::remove_all(user_ / "ScreenShots");
  std::filesystem::create_directory_symlink(root_ / "elsewhere", user_ / "ScreenShots");

  dataReset();

  EXPECT_EQ(gOptions.aspect, 0);
  EXPECT_EQ(gOptions.windowed, 0);
  EXPECT_EQ(gOptions.resolution, 1);
  // The reset gives both volumes 50, whereas loading with no files gives 0.
  EXPECT_EQ(gOptions.seVolume, 50);
  EXPECT_EQ(gOptions.musicVolume, 50);
  EXPECT_EQ(gKeyConfig.shot, 44);
  EXPECT_EQ(gPadConfig.bomb, 5);
  EXPECT_EQ(gRecords.screenshotNumber, 1);
  for (int d = 0; d < 4; ++d) {
    EXPECT_EQ(gRecords.hiScore[d], 0);
    // The start files are written as 0 and then clamped in memory, the same order saveStartRecords
    // follows in the earlier test.
    EXPECT_EQ(gRecords.startStage[d], 1) << "written as 0, then clamped in memory";
    EXPECT_EQ(get("Option/start" + std::to_string(d) + ".dat"), "0\n");
  }
  EXPECT_EQ(get("Option/score1.dat"), "0\n");
  EXPECT_FALSE(fileExists(user_ / "Option/sav/save03.dat"));
  EXPECT_FALSE(fileExists(user_ / "replay/EASY-000000100pts.rpy"));
  EXPECT_TRUE(fileExists(root_ / "elsewhere/SS0009.bmp")) << "never through a linked folder";
  EXPECT_TRUE(std::filesystem::is_symlink(user_ / "replay/link.rpy")) << "regular files only";
  EXPECT_TRUE(fileExists(user_ / "replay/kept")) << "folders stay";
  EXPECT_TRUE(fileExists(user_ / "Option/sav"));
  // The reset also raises both flags in gGame, and the test checks each one.
  EXPECT_EQ(gGame.graphicsRestart, 1);
  EXPECT_TRUE(fileExists(user_ / "outside.txt")) << "nothing a link names is removed";
  EXPECT_EQ(gGame.openConfigOnTitle, 1);
}

}  // namespace
}  // namespace qx::testing
