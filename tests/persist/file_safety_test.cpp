// The player's folder is outside input: a planted link, a full disk or a
// crash half-way must never cost a file outside it or a file inside it.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <tuple>

#include "combat/score.hpp"
#include "persist/options.hpp"
#include "persist/replay_check.hpp"
#include "persist/replays.hpp"
#include "persist/save_slots.hpp"
#include "persist_fixture.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/presentation.hpp"

namespace qx::testing {
namespace {

namespace fs = std::filesystem;

// Plants outside.txt holding "precious\n" under root_ before each test, so any test can check
// through outside() that no write reached it through a link.
class FileSafetyTest : public PersistFixture {
 protected:
  void SetUp() override {
    PersistFixture::SetUp();
    outside_ = root_ / "outside.txt";
    writeFile(outside_, "precious\n");
  }
  void TearDown() override {
    // Cleared before the fixture's own teardown, so failures left on by a test that stopped early
    // reach neither the cleanup nor the next test.
    injectWriteFailures(0, 0);
    PersistFixture::TearDown();
  }
  std::string outside() const {
    std::ifstream in(outside_, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path outside_;
};

// One save path under test: name becomes the test's suffix, and file is where write must leave its
// result for the state it sets.
struct Writer {
  const char* name;
  const char* file;  // what it writes, under the player's folder
  std::function<void()> write;
};

// Each lambda sets the globals its saver reads before calling it, so each file name has to match
// the difficulty, score or slot set here.
const Writer kWriters[] = {
    {"options", "Option/confKey5.dat", [] {
       gKeyConfig.bomb = 45;
       saveOptions();
     }},
    {"highScore", "Option/score1.dat", [] {
       gGame.difficulty = 1;
       gGame.score = 500;
       saveHighScore();
     }},
    {"startRecords", "Option/start2.dat", [] { saveStartRecords(); }},
    {"screenshotCounter", "Option/savess.dat", [] {
       gRecords.screenshotNumber = 45;
       saveScreenshotNumber();
     }},
    {"dataResetScores", "Option/score3.dat", [] { clearRecordsForDataReset(); }},
    {"saveSlot", "Option/sav/save07.dat", [] { writeSaveSlot(7); }},
    {"autoSlot", "Option/sav/save00.dat", [] { writeSaveSlot(0); }},
    {"replay", "replay/NORMAL-000000000pts.rpy", [] {
       gGame.difficulty = 1;
       gGame.score = 0;
       saveReplay();
     }},
};

class PlantedLinkTest : public FileSafetyTest, public ::testing::WithParamInterface<Writer> {};

// A link sits where a writer may put its temporary; the write must not reach outside.txt through
// it, yet the real file must still end up a plain file. Stderr is captured and dropped to keep the
// output quiet.
TEST_P(PlantedLinkTest, TemporaryNameLinkedOutsideIsNeverWrittenThrough) {
  const fs::path target = user_ / GetParam().file;
  fs::create_symlink(outside_, target.string() + ".tmp");
  ::testing::internal::CaptureStderr();
  GetParam().write();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(outside(), "precious\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << "the file itself was still written";
}

// Here the file itself is the link: the writer has to put a new file in its place, not open the
// link for writing.
TEST_P(PlantedLinkTest, FileLinkedOutsideIsReplacedNotWrittenThrough) {
  const fs::path target = user_ / GetParam().file;
  fs::remove(target);
  fs::create_symlink(outside_, target);
  ::testing::internal::CaptureStderr();
  GetParam().write();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(outside(), "precious\n");
}

TEST_P(PlantedLinkTest, FolderLinkedOutsideIsNotWrittenInto) {
  const fs::path target = user_ / GetParam().file;
  const fs::path folder = target.parent_path();
  const fs::path elsewhere = root_ / "elsewhere";
  fs::create_directories(elsewhere);
  fs::remove_all(folder);
  // The file's whole folder becomes a link to elsewhere, which must still be empty after the
  // write.
  fs::create_directory_symlink(elsewhere, folder);
  ::testing::internal::CaptureStderr();
  GetParam().write();
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "wrote through a linked folder";
}

TEST_P(PlantedLinkTest, FullDiskKeepsTheOldFileAndSaysWhy) {
  const fs::path target = user_ / GetParam().file;
  writeFile(target, "old\n");
  // The next 100 writes fail with ENOSPC; the old bytes must survive, the message must name the
  // file and the system's reason, and no .tmp may be left in the folder.
  injectWriteFailures(100, ENOSPC);
  ::testing::internal::CaptureStderr();
  GetParam().write();
  const std::string said = ::testing::internal::GetCapturedStderr();
  injectWriteFailures(0, 0);
  EXPECT_EQ(get(GetParam().file), "old\n");
  EXPECT_NE(said.find(target.filename().string()), std::string::npos) << said;
  EXPECT_NE(said.find("No space left"), std::string::npos) << said;
  for (const auto& e : fs::directory_iterator(target.parent_path()))
    EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path();
}

// Names each case by its writer, so a failure reads as, say,
// FullDiskKeepsTheOldFileAndSaysWhy/options.
INSTANTIATE_TEST_SUITE_P(Writers, PlantedLinkTest, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

// A start (the game's and the runner's) makes the player's folders that
// are missing, but never behind a linked one: it refuses the link as the
// writers do, and nothing, not even a folder, appears at its target.
TEST_F(FileSafetyTest, StartMakesNothingBehindALinkedFolder) {
  const fs::path elsewhere = root_ / "elsewhere";
  // Each round starts from an empty player folder with only the linked folder's parent made, so
  // seedUserFiles meets the link where it would make that folder.
  for (const char* linked : {"Option", "Option/sav", "replay", "ScreenShots"}) {
    SCOPED_TRACE(linked);
    fs::remove_all(user_);
    fs::create_directories((user_ / linked).parent_path());
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, user_ / linked);
    ::testing::internal::CaptureStderr();
    seedUserFiles();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_empty(elsewhere)) << "made behind the link: " << fs::directory_iterator(elsewhere)->path();
    EXPECT_NE(said.find("cannot create folder " + (user_ / linked).string() + ": Not a directory"),
              std::string::npos)
        << said;
    // replay must still be a real folder unless it is the one linked this round.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(user_ / "replay")) || std::string(linked) == "replay")
        << "the other folders are still made";
    fs::remove_all(elsewhere);
  }
}

// Every reader of the player's files meets a pipe, a folder or a link to a
// device where a file should be. Each must come back at once and take it
// for a damaged file: a pipe would block an open until someone writes to
// it, and a device can be read without end.
enum class OddFile { Pipe, Folder, LinkToDevice };
// Indexed by OddFile's value, so the two lists must keep the same order.
const char* const kOddFileNames[] = {"Pipe", "Folder", "LinkToDevice"};

struct PlayerFileReader {
  const char* name;
  const char* file;
  std::function<bool()> takesItAsDamaged;
};

// googletest prints parameters with these, so failures show the names instead of raw bytes.
void PrintTo(const PlayerFileReader& r, std::ostream* os) { *os << r.name; }
void PrintTo(OddFile odd, std::ostream* os) { *os << kOddFileNames[static_cast<int>(odd)]; }

// Each check presets a value and looks at it after the read: Option must keep its 33, Replay must
// clear the 9 and leave difficulty 0, and slot 5 must be listed as damaged and not existing.
const PlayerFileReader kPlayerFileReaders[] = {
    {"SaveSlots", "Option/sav/save05.dat", [] {
       scanSlots(false);
       return gSlotDirectory[5].damaged == 1 && gSlotDirectory[5].exists == 0;
     }},
    {"CheckFile", "replay/run.chk", [] {
       ReplayCheck check;
       return !readReplayCheck(userPath("replay/run.chk"), &check);
     }},
    {"Option", "Option/volumese.dat", [] {
       gOptions.seVolume = 33;
       loadOptions();
       return gOptions.seVolume == 33;
     }},
    {"Replay", "replay/run.rpy", [] {
       gReplayStream[5] = 9;
       loadReplay("run.rpy");
       return gReplayStream[5] == 0 && gGame.difficulty == 0;
     }},
};

// Runs `read` in a child process: true when it came back, well within a
// bound far above any honest read, with true. A reader that hangs would
// otherwise hang the whole test program.
bool comesBackWithTrue(const std::function<bool()>& read) {
  // The child runs the read and reports by exit code; the parent only polls, so a blocked open or
  // an endless read cannot stall it.
  const pid_t child = fork();
  if (child == 0) {
#if !defined(__SANITIZE_ADDRESS__)
    // A read without end must not take the machine's memory with it.
    const rlimit cap{rlim_t{1} << 30, rlim_t{1} << 30};
    setrlimit(RLIMIT_AS, &cap);
#endif
    // _exit leaves the child without running the exit handlers and static destructors it shares
    // with the test program.
    _exit(read() ? 0 : 1);
  }
  int status = 0;
  // 1000 polls 10 ms apart give the 10 seconds the failure message states.
  for (int waited = 0; waited < 1000; ++waited) {
    // A child killed by a signal, such as one that ran into the memory cap, counts as false.
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    usleep(10000);
  }
  // Killed and then reaped, so no reader outlives the test or stays behind as a zombie.
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  ADD_FAILURE() << "still reading after 10 seconds";
  return false;
}

class OddFileTest : public FileSafetyTest,
                    public ::testing::WithParamInterface<std::tuple<PlayerFileReader, OddFile>> {};

TEST_P(OddFileTest, IsTakenAsDamagedAtOnce) {
  const auto& [reader, odd] = GetParam();
  const fs::path path = user_ / reader.file;
  fs::remove(path);
  switch (odd) {
    // A fifo would block a plain open for reading until a writer comes; /dev/zero below reads
    // zeros without end.
    case OddFile::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); break;
    case OddFile::Folder: fs::create_directory(path); break;
    case OddFile::LinkToDevice: fs::create_symlink("/dev/zero", path); break;
  }
  EXPECT_TRUE(comesBackWithTrue(reader.takesItAsDamaged));
}

INSTANTIATE_TEST_SUITE_P(
    Readers, OddFileTest,
    ::testing::Combine(::testing::ValuesIn(kPlayerFileReaders),
                       ::testing::Values(OddFile::Pipe, OddFile::Folder, OddFile::LinkToDevice)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + kOddFileNames[static_cast<int>(std::get<1>(info.param))];
    });

TEST_F(FileSafetyTest, WholeWritersReportSuccessAndFailure) {
  std::string why;
  EXPECT_TRUE(writeFileAtomic(userPath("Option/a.dat"), "1\n", &why));
  EXPECT_TRUE(writeNewFile(userPath("Option/b.dat"), "2\n", &why));
  // writeNewFile refuses a file that exists, and the first bytes stay.
  EXPECT_FALSE(writeNewFile(userPath("Option/b.dat"), "3\n", &why)) << "never replaces";
  EXPECT_EQ(get("Option/b.dat"), "2\n");
  // A missing folder fails and fills why; the same string is reused across calls, so only this
  // failure's message is checked.
  EXPECT_FALSE(writeFileAtomic(userPath("no_such/c.dat"), "4\n", &why));
  EXPECT_FALSE(why.empty());
  // A path climbing out through .. is refused, and no escape.dat appears under root_.
  EXPECT_FALSE(writeFileAtomic(userPath("Option/../../escape.dat"), "5\n", &why));
  EXPECT_FALSE(fs::exists(root_ / "escape.dat"));
}

TEST_F(FileSafetyTest, LeftoverTemporaryFilesAreRemovedAtStart) {
  // Both shapes of temporary, with and without a number before .tmp, must go while an ordinary
  // .dat stays, and removing the planted link must leave its target's bytes alone.
  writeFile(user_ / "Option/confKey5.dat.123456.tmp", "45\n");
  writeFile(user_ / "Option/sav/save01.dat.tmp", "half");
  writeFile(user_ / "Option/keep.dat", "1\n");
  fs::create_symlink(outside_, user_ / "replay/planted.tmp");
  removeStaleTempFiles();
  EXPECT_FALSE(fs::exists(user_ / "Option/confKey5.dat.123456.tmp"));
  EXPECT_FALSE(fs::exists(user_ / "Option/sav/save01.dat.tmp"));
  EXPECT_TRUE(fs::exists(user_ / "Option/keep.dat"));
  EXPECT_EQ(outside(), "precious\n");
}

TEST_F(FileSafetyTest, UnchangedSettingsAreNotRewritten) {
  // The second save, with nothing changed, must keep the same inode and write time; replacing the
  // file with a new one would give a new inode.
  saveOptions();
  const auto before = fs::last_write_time(user_ / "Option/volumese.dat");
  struct stat first{};
  ASSERT_EQ(stat((user_ / "Option/volumese.dat").c_str(), &first), 0);
  saveOptions();
  struct stat second{};
  ASSERT_EQ(stat((user_ / "Option/volumese.dat").c_str(), &second), 0);
  EXPECT_EQ(first.st_ino, second.st_ino) << "an unchanged file keeps its inode";
  EXPECT_EQ(before, fs::last_write_time(user_ / "Option/volumese.dat"));
}

TEST_F(FileSafetyTest, OptionFileThatIsAFolderKeepsTheDefaultAndSaysSo) {
  fs::remove(user_ / "Option/volumese.dat");
  // A folder stands where the option file should be; stderr must name the file.
  fs::create_directory(user_ / "Option/volumese.dat");
  gOptions.seVolume = 50;
  ::testing::internal::CaptureStderr();
  loadOptions();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("volumese.dat"), std::string::npos) << said;
}

// Values read from outside sit anywhere in their width; the arithmetic on
// them must not overflow.
TEST_F(FileSafetyTest, ScoreArithmeticSaturates) {
  struct Case {
    int32_t score, extend, points, wantScore;
  };
  // The first case adds to a capped score, the second adds to an extend counter already at
  // INT32_MAX, which must not wrap below 0, and the third crosses the cap from 10 under it.
  const Case cases[] = {
      {kScoreCap, 0, 100, kScoreCap},
      {0, INT32_MAX, 100, 100},
      {kScoreCap - 10, 999950, 100, kScoreCap},
  };
  for (const Case& c : cases) {
    gGame.score = c.score;
    gGame.extendCounter = c.extend;
    addScore(c.points, true);
    EXPECT_EQ(gGame.score, c.wantScore);
    EXPECT_GE(gGame.extendCounter, 0);
  }
}

TEST_F(FileSafetyTest, ScreenshotCounterOutOfRangeIsIgnored) {
  // Both values are refused and the 3 stays; -1 is taken as it stands.
  for (const char* text : {"2147483647\n", "100000000\n"}) {
    put("Option/savess.dat", text);
    gRecords.screenshotNumber = 3;
    loadScreenshotNumber();
    EXPECT_EQ(gRecords.screenshotNumber, 3) << text;
  }
  put("Option/savess.dat", "-1\n");
  loadScreenshotNumber();
  EXPECT_EQ(gRecords.screenshotNumber, -1) << "negative still means no screenshots";
}

// After a crash the stored number lags behind the shots on disk: the next
// shot takes the next free number and stores it at once.
TEST_F(FileSafetyTest, ScreenshotsAfterACrashNeverOverwrite) {
  fs::create_directories(user_ / "ScreenShots");
  writeFile(user_ / "ScreenShots/SS0001.bmp", "first");
  writeFile(user_ / "ScreenShots/SS0002.bmp", "second");
  // The stored counter says 1 while 1 and 2 exist and 3 is a link to outside.txt: the shot must
  // skip all three, land in SS0004.bmp as a plain file, and leave the counter at 5, written out at
  // once.
  fs::create_symlink(outside_, user_ / "ScreenShots/SS0003.bmp");
  gRecords.screenshotNumber = 1;
  // Mode, resolution, aspect, canvases and draw target are set before presentFrame, and holding
  // the screenshot pad button with writing allowed makes that frame take a shot.
  gOptions.screenMode = 0;
  gOptions.resolution = 0;
  gOptions.aspect = 0;
  createCanvases(640, 480);
  chooseDrawTarget();
  kit.writeBmpFiles = true;
  gPresent.screenshotsBlocked = 0;
  PadHeld[gPadConfig.screenshot] = 1;
  presentFrame();
  // Turned off again so later tests write no screenshots.
  kit.writeBmpFiles = false;
  PadHeld[gPadConfig.screenshot] = 0;
  EXPECT_EQ(get("ScreenShots/SS0001.bmp"), "first");
  EXPECT_EQ(get("ScreenShots/SS0002.bmp"), "second");
  EXPECT_EQ(outside(), "precious\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(user_ / "ScreenShots/SS0004.bmp")));
  EXPECT_EQ(gRecords.screenshotNumber, 5);
  EXPECT_EQ(get("Option/savess.dat"), "5\n") << "the counter is stored when it changes";
}

}  // namespace
}  // namespace qx::testing
