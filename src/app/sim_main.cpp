// quillex-sim: the real stage and frame loops on the headless backend, fed
// by an input script or a replay file, as fast as the machine allows.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "combat/player_ship.hpp"
#include "persist/replay_check.hpp"
#include "persist/replays.hpp"
#include "pilot/pilot.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "enemies/enemy_pool.hpp"
#include "shell/input.hpp"
#include "shell/input_script.hpp"
#include "shell/main_loop.hpp"
#include "shell/stage_access.hpp"
#include "shell/state_digest.hpp"
#include "world/stage_map.hpp"

namespace {

// Options of one simulation run. `frames` -1 means no limit was given, `every` 0 turns periodic
// digests off, and `digestAt` holds the exact frames to print a digest after.
struct Args {
  std::string script, replay, saveReplay, userDir, verify;
  bool pilot = false;
  qx::PilotSkill skill;
  uint32_t pilotSeed = 1;
  bool oneStage = false;
  bool longRun = false;
  std::string contentDir;
  int difficulty = 1;
  int stage = 1;
  int restartPoint = 0;
  long long frames = -1;
  long long every = 0;
  std::set<long long> digestAt;
};

// Returns 2, so callers can write `return fail(...)` and every usage or setup error exits with the
// same code.
int fail(const std::string& why) {
  std::fprintf(stderr, "quillex-sim: %s\n", why.c_str());
  return 2;
}

// Accepts only a whole non-negative decimal string. "", "12x" and "-3" fail, while text too large
// for `strtoll` saturates to its maximum and is accepted.
bool parseCount(const char* text, long long* out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < 0) return false;
  *out = v;
  return true;
}

// The three bare flags take no value. Every other option, known or not, consumes the next argument
// first, so a trailing unknown option reports a missing value. `--help` returns false with the
// error "usage", which `main` tells apart.
bool parseArgs(int argc, char** argv, Args* a, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    auto next = [&](const char** v) {
      if (i + 1 >= argc) return false;
      *v = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (opt == "--help") {
      *error = "usage";
      return false;
    }
    if (opt == "--pilot") {
      a->pilot = true;
      continue;
    }
    if (opt == "--one-stage") {
      a->oneStage = true;
      continue;
    }
    if (opt == "--long-run") {
      a->longRun = true;
      continue;
    }
    if (!next(&v)) {
      *error = "missing value after " + opt;
      return false;
    }
    long long n = 0;
    if (opt == "--script") {
      a->script = v;
    } else if (opt == "--replay") {
      a->replay = v;
    } else if (opt == "--verify") {
      a->verify = v;
    } else if (opt == "--save-replay") {
      a->saveReplay = v;
    } else if (opt == "--content") {
      a->contentDir = v;
    } else if (opt == "--user-dir") {
      a->userDir = v;
    } else if (opt == "--pilot-skill" && qx::pilotSkillByName(v, &a->skill)) {
      continue;
    } else if (opt == "--pilot-seed" && parseCount(v, &n) && n >= 1 && n <= 0xFFFFFFFFLL) {
      a->pilotSeed = static_cast<uint32_t>(n);
    } else if (opt == "--difficulty" && parseCount(v, &n) && n <= 3) {
      a->difficulty = static_cast<int>(n);
    } else if (opt == "--stage" && parseCount(v, &n) && n >= 1 && n <= 99) {
      a->stage = static_cast<int>(n);
    } else if (opt == "--from-restart" && parseCount(v, &n) && n >= 1 && n <= 8) {
      a->restartPoint = static_cast<int>(n);
    } else if (opt == "--frames" && parseCount(v, &n)) {
      a->frames = n;
    } else if (opt == "--digest-every" && parseCount(v, &n)) {
      a->every = n;
    } else if (opt == "--digest-at") {
      // Splits on commas and rejects empty items, so "10,,20" and the trailing comma of "10," both
      // fail, the latter on the empty text after it.
      std::string list = v;
      size_t start = 0;
      while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!parseCount(item.c_str(), &n)) {
          *error = "bad frame number in --digest-at: '" + item + "'";
          return false;
        }
        a->digestAt.insert(n);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else {
      *error = "bad option or value: " + opt + " " + v;
      return false;
    }
  }
  // The bools count as 0 or 1. With no source at all the script stays empty and every frame
  // presses nothing.
  const int sources = !a->script.empty() + !a->replay.empty() + !a->verify.empty() + a->pilot;
  if (sources > 1) {
    *error = "give one of --script, --replay, --verify and --pilot";
    return false;
  }
  if ((!a->replay.empty() || !a->verify.empty()) && a->restartPoint > 0) {
    *error = "a replay always starts at the beginning of its stage";
    return false;
  }
  return true;
}

const char* reasonName(int32_t reason) {
  switch (reason) {
    case qx::kEndGameOver: return "game-over";
    case qx::kEndRunComplete: return "run-complete";
    default: return "quit";
  }
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  std::string error;
  if (!parseArgs(argc, argv, &args, &error)) {
    if (error == "usage") {
      std::printf(
          "usage: quillex-sim [--script FILE | --replay FILE | --pilot | --verify FILE]\n"
          "                   [--difficulty 0..3] [--stage N] [--from-restart 1..8]\n"
          "                   [--frames N] [--digest-at N,N,..] [--digest-every N]\n"
          "                   [--save-replay FILE] [--content DIR] [--user-dir DIR]\n"
          "                   [--pilot-skill perfect|middling|novice] [--pilot-seed N] [--one-stage]\n"
          "                   [--long-run]\n"
          "--long-run plays the run that goes on past stage 2 to the ending; a replay\n"
          "of one says so itself.\n");
      return 0;
    }
    return fail(error);
  }

  qx::InputScript script;
  qx::RunStart start;
  start.difficulty = static_cast<int16_t>(args.difficulty);
  start.stage = static_cast<int16_t>(args.stage);
  start.restartPoint = static_cast<int16_t>(args.restartPoint);
  start.longRun = args.longRun;
  if (!args.script.empty()) {
    std::string text;
    if (!qx::readWholeFile(args.script, &text)) return fail("cannot read script " + args.script);
    if (!qx::parseInputScript(text, &script, &error)) return fail(args.script + ": " + error);
  } else if (!args.replay.empty()) {
    if (!qx::loadReplayFile(args.replay.c_str())) return fail("cannot read replay " + args.replay);
    start.playMode = qx::kPlayReplay;
    // The first stream element carries the difficulty; masking keeps it within 0..3.
    start.difficulty = static_cast<int16_t>(qx::gReplayStream[0] & 3);
    start.longRun = qx::gGame.longRun != 0;
  }
  // A replay checked against the digests its recording left beside it.
  qx::ReplayCheck check;
  // The check file is read before the replay, and its stage overrides `--stage`. Without
  // `--frames`, a recording with an end gets a limit one past that frame, so the run's own ending
  // stops it rather than the limit. A recording without an end plays through its last check.
  if (!args.verify.empty()) {
    if (!qx::readReplayCheck(qx::replayCheckPath(args.verify), &check))
      return fail("no readable check file " + qx::replayCheckPath(args.verify));
    if (!qx::loadReplayFile(args.verify.c_str())) return fail("cannot read replay " + args.verify);
    start.playMode = qx::kPlayReplay;
    start.difficulty = static_cast<int16_t>(qx::gReplayStream[0] & 3);
    start.longRun = qx::gGame.longRun != 0;
    start.stage = check.stage;
    if (args.frames < 0)
      args.frames = check.endFrame > 0 ? check.endFrame + 1 : static_cast<long long>(check.count) * qx::kCheckEvery;
  }

  if (!args.contentDir.empty()) qx::setContentDir(args.contentDir);
  // A stage of the game beyond the run plays only where it exists; numbers
  // outside the game's stages are test grounds and load whatever map is there.
  if (start.stage > qx::kLastRunStage && start.stage <= qx::kStageCount && !qx::stageExists(start.stage)) {
    const bool known = qx::stageRow(start.stage).castBuilt;
    return fail("stage " + std::to_string(start.stage) +
                (known ? " has no map under " + qx::contentDir() : std::string(" is not built yet")));
  }
  std::string tempUser;
  // Without `--user-dir`, a fresh folder from `mkdtemp` is used and removed after the run, so
  // nothing the run writes is kept.
  if (args.userDir.empty()) {
    char tmpl[] = "/tmp/quillex-sim-XXXXXX";
    if (!mkdtemp(tmpl)) return fail("cannot make a temporary player folder");
    tempUser = tmpl;
    args.userDir = tempUser;
  }
  qx::setUserDir(args.userDir);

  long long limit = args.frames;
  // With no script, this is one less than the stream size, because element 0 holds the difficulty
  // rather than a frame's input.
  if (limit < 0) limit = script.frames.empty() ? qx::kReplayStreamSize - 1
                                               : static_cast<long long>(script.frames.size());

  qx::HeadlessPlatform kit;
  qx::setPlatform(&kit);

  const qx::KeyConfig keys;  // a fresh player folder keeps the default keys
  // Clears every key, then sets the six game keys from the input bits, so no key stays held from
  // the frame before.
  auto pressBits = [&](uint8_t b) {
    std::memset(kit.keys, 0, sizeof kit.keys);
    kit.keys[keys.left] = (b & qx::kInLeft) != 0;
    kit.keys[keys.up] = (b & qx::kInUp) != 0;
    kit.keys[keys.right] = (b & qx::kInRight) != 0;
    kit.keys[keys.down] = (b & qx::kInDown) != 0;
    kit.keys[keys.shot] = (b & qx::kInShot) != 0;
    kit.keys[keys.bomb] = (b & qx::kInBomb) != 0;
  };
  args.skill.seed = args.pilotSeed;
  qx::Pilot pilot(kit, args.skill);
  bool stageCleared = false;
  // Sets the keys for the frame with this index. The pilot presses nothing on frame 0, and a
  // script shorter than the run presses nothing past its end.
  auto applyInput = [&](long long frame) {
    if (args.pilot) {
      pressBits(frame == 0 ? 0 : pilot.nextInput());
      return;
    }
    const bool scripted = frame >= 0 && frame < static_cast<long long>(script.frames.size());
    pressBits(scripted ? script.frames[static_cast<size_t>(frame)] : 0);
  };
  long long firstMismatch = -1;
  int lastStage = start.stage;
  // The whole-state digest costs more than a frame of play, so it is taken
  // only on the frames that print or check one and on the run's last.
  auto printsDigest = [&](long long frame) {
    return args.digestAt.count(frame) != 0 || (args.every > 0 && frame % args.every == 0);
  };
  // Checks stop after the first mismatch. Frame k·kCheckEvery is compared with stored digest k−1
  // only while k does not exceed the recorded count.
  auto checksDigest = [&](long long frame) {
    return !args.verify.empty() && firstMismatch < 0 && frame % qx::kCheckEvery == 0 &&
           frame / qx::kCheckEvery <= check.count;
  };

  long long frame = 0;
  // How long the last boss fight took: from the first frame a boss acts to
  // the frame the last one falls or leaves (a tuning figure, not a check).
  long long bossFrom = -1, bossTo = -1;
  int bossStage = 0;
  // Once a timed fight is under way, this only waits for `bossesLeft` to reach zero. Otherwise any
  // active boss starts a new timing, so the figure printed is for the last fight begun.
  auto timeBossFight = [&]() {
    if (bossFrom >= 0 && bossTo < 0) {
      if (qx::gGame.bossesLeft <= 0) bossTo = frame;
      return;
    }
    for (const qx::EnemyRecord& e : qx::gEnemies.records)
      if (e.isBoss == 1 && e.state == qx::kEnemyActive) {
        bossFrom = frame;
        bossTo = -1;
        bossStage = qx::gGame.stage;
        return;
      }
  };
  int32_t endReason = qx::kEndNone;
  // With a zero limit nothing is played: the digest is of the state before the first frame, and
  // the window is closed before the run starts.
  bool limitReached = limit == 0;
  uint64_t lastDigest = limitReached ? qx::digestSimulation() : 0;
  long long digestFrame = 0;  // the frame lastDigest was taken after
  auto takeDigest = [&]() {
    // At most one digest per frame, however many of printing, checking and ending ask for it.
    if (digestFrame == frame) return;
    lastDigest = qx::digestSimulation();
    digestFrame = frame;
  };
  if (limitReached) kit.windowClosed = true;
  // Frame 0's input must be in place before `runSingleRun` plays its first frame; later inputs are
  // set at the end of each hook.
  applyInput(0);
  bool missingRestart = false;
  // The hook runs once per played frame, after it. Its order matters: counting first, then the
  // restart test, digests, end conditions, the limit, and finally the next frame's input.
  qx::setFrameObserver([&]() {
    // Calls after the limit change nothing, so `frame` stays at the last counted frame.
    if (limitReached) return;
    ++frame;
    lastStage = qx::gGame.stage;
    timeBossFight();
    // A negative checkpoint means the stage has no such restart point, so the run stops after its
    // first frame and `main` reports it.
    if (frame == 1 && args.restartPoint > 0 && qx::gStageMap.checkpointX[args.restartPoint] < 0) {
      missingRestart = true;
      limitReached = true;
      kit.windowClosed = true;
      return;
    }
    if (printsDigest(frame)) {
      takeDigest();
      std::printf("frame %lld digest %016llx\n", frame, static_cast<unsigned long long>(lastDigest));
    }
    if (checksDigest(frame)) {
      takeDigest();
      // The first check, at frame kCheckEvery, compares against stored digest 0.
      if (check.digest[frame / qx::kCheckEvery - 1] != lastDigest) firstMismatch = frame;
    }
    if (firstMismatch >= 0) kit.windowClosed = true;
    if (qx::gGame.leaveStage) endReason = qx::gGame.endReason;
    // The frame that clears the last stage of the run ends it once this
    // hook returns.
    // (The ending's roll sets the counter itself.)
    const bool clearing = (qx::gGame.stageEndSeq >= 1000 && qx::gShip.deathTimer == 0 &&
                           qx::gGame.stageEndCounter + 1 >= 100000) ||
                          qx::gGame.stageEndCounter >= 100000;
    // No following stage in the run means this clear finishes the run.
    if (clearing && qx::nextStageOfRun(qx::gGame.stage) == 0) endReason = qx::kEndRunComplete;
    // One stage only: its clear ends the run.
    if (clearing && args.oneStage) {
      stageCleared = true;
      kit.windowClosed = true;
    }
    // The run is over: the end screens wait for a player, so stop here.
    if (endReason == qx::kEndGameOver || endReason == qx::kEndRunComplete) kit.windowClosed = true;
    if (frame >= limit) {
      limitReached = true;
      kit.windowClosed = true;
    }
    // The end line's digest is the state after the last frame played: this
    // one, when it closes the run or leaves the stage.
    if (kit.windowClosed || qx::gGame.leaveStage || clearing) takeDigest();
    // Skipped once the window closes, so a finished run gets no further input.
    if (!kit.windowClosed) applyInput(frame);
  });

  const int rc = qx::runSingleRun(start);
  // The temporary folder is removed before `rc` is checked, so it goes on failure too.
  if (!tempUser.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempUser, ec);
  }
  if (rc != 0) return fail("the platform did not start");
  if (missingRestart)
    return fail("stage " + std::to_string(args.stage) + " has no restart point " + std::to_string(args.restartPoint));
  // The hook never ran, so not a single frame of the stage was played.
  if (frame == 0 && !limitReached)
    return fail("stage " + std::to_string(start.stage) + " did not load (map missing or damaged under " +
                qx::contentDir() + ")");
  // Only a run that ends some way the hook cannot see gets here without
  // the last frame's digest.
  if (frame > 0 && digestFrame != frame) lastDigest = qx::digestSimulation();

  if (!args.saveReplay.empty()) {
    // The whole stream buffer is written, whatever share of it the run filled.
    std::string bytes(reinterpret_cast<const char*>(qx::gReplayStream), sizeof qx::gReplayStream);
    std::string why;
    if (!qx::writeFileAtomic(args.saveReplay, bytes, &why))
      return fail("cannot write " + args.saveReplay + ": " + why);
    // An end frame of 0 records that the limit, not the game, stopped the run; verification then
    // plays to the last check.
    qx::gReplayCheck.endFrame = limitReached ? 0 : static_cast<int32_t>(frame);
    // Only normal play writes a check file, so replaying a recording never changes the checks it
    // is verified against.
    if (start.playMode == qx::kPlayNormal &&
        !qx::writeReplayCheck(qx::replayCheckPath(args.saveReplay), qx::gReplayCheck, &why))
      return fail("cannot write " + qx::replayCheckPath(args.saveReplay) + ": " + why);
  }
  if (args.pilot) {
    const qx::PilotCounts& c = pilot.counts();
    std::printf("pilot stage %d lives %d bombs %d decisions %lld trial-frames %lld bombs-used %lld "
                "lives-lost %lld cleared %s\n",
                lastStage, qx::gShip.lives, qx::gShip.bombs,
                static_cast<long long>(c.decisions), static_cast<long long>(c.trialFrames),
                static_cast<long long>(c.bombs), static_cast<long long>(c.livesLost),
                stageCleared || endReason == qx::kEndRunComplete ? "yes" : "no");
    // A stage is listed if anything happened in it, or if it is the stage the run started on.
    for (int st = 1; st < qx::PilotCounts::kStageSlots; ++st)
      if (c.livesLostInStage[st] > 0 || c.bombsInStage[st] > 0 || st == start.stage)
        std::printf("pilot in-stage %d lives-lost %d bombs-used %d\n", st, c.livesLostInStage[st], c.bombsInStage[st]);
    for (int i = 0; i < c.deathsKept; ++i)
      std::printf("pilot death stage %d after-restart-point %d map-distance %d by %s %d\n", c.deaths[i].stage,
                  c.deaths[i].restartPoint, c.deaths[i].mapDistance, c.deaths[i].killer,
                  c.deaths[i].killerKind);
  }
  // Seconds are estimated at 0.017 s a frame: 600 frames print as 10.2 s.
  if (bossFrom >= 0 && bossTo >= 0)
    std::printf("boss fight stage %d frames %lld (%.1f s) from frame %lld\n", bossStage, bossTo - bossFrom,
                static_cast<double>(bossTo - bossFrom) * 0.017, bossFrom);
  else if (bossFrom >= 0)
    std::printf("boss fight stage %d from frame %lld, not over\n", bossStage, bossFrom);
  std::printf("end frame %lld reason %s score %d digest %016llx\n", frame,
              limitReached ? "frames" : reasonName(endReason), qx::gGame.score,
              static_cast<unsigned long long>(lastDigest));
  if (!args.verify.empty()) {
    const long long last = static_cast<long long>(check.count) * qx::kCheckEvery;
    // A replay that ends before the recording's last check parts from it at
    // the first check it never reached.
    if (firstMismatch < 0 && frame < last) firstMismatch = (frame / qx::kCheckEvery + 1) * qx::kCheckEvery;
    if (firstMismatch >= 0) {
      std::printf("verify: differs from its recording at frame %lld\n", firstMismatch);
      return 1;
    }
    const bool ended = endReason == qx::kEndGameOver || endReason == qx::kEndRunComplete;
    // A recording that ended must end the replay the same way on the same frame: by game over or
    // by run complete.
    if (check.endFrame > 0 && (!ended || frame != check.endFrame)) {
      std::printf("verify: the recording ended at frame %d, the replay %s %lld\n", check.endFrame,
                  ended ? "ends at frame" : "runs on past frame", frame);
      return 1;
    }
    std::printf("verify: matches its recording (%d checks over %lld frames)\n", check.count, last);
    return 0;
  }
  return 0;
}
