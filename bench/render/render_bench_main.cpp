// quillex-render-bench: the real stage and frame loops on the real SDL
// backend, unpaced, over fixed scenes, for each renderer and screen layout.
// Prints wall and CPU time per frame (median, p95, p99), heap allocations,
// draw requests, renderer submits and texture switches per frame, and the
// peak resident size. Needs a display (Xvfb serves) and the content pack.
//
// Every combination runs in a child process of its own, so each starts with
// a fresh renderer, heap and peak-size count.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "bench_kit.hpp"
#include "combat/player_ship.hpp"
#include "platform/pass_note.hpp"
#include "platform/paths.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/main_loop.hpp"
#include "world/effects.hpp"

namespace {

// One fixed situation to draw: stage and restartPoint go into RunStart, and warmUpFrames is the
// frame where drawing begins unless --warm-up overrides it.
struct Scene {
  const char* name;
  int16_t stage;
  int16_t restartPoint;  // 0: the stage's start
  int warmUpFrames;      // simulated without drawing before the scene is shown
  bool firing;           // shot held, a bomb every kBombEvery frames
  bool fillEffects;      // effects kept up to kBusyEffects
};
// The stage scenes start at the restart point before the boss and are
// drawn once its fight is well under way.
constexpr Scene kScenes[] = {
    {"plain", 1, 0, 60, false, false},    // stage 1's opening: the map and little else
    {"busy", 99, 0, 300, true, true},     // the proving ground's crowded stretch
    {"walker", 2, 4, 430, true, false},   // the stage-2 walker under bombs
    {"crawler", 3, 4, 660, true, false},  // the stage-3 crawler
    {"skimmers", 4, 5, 530, true, false}, // the stage-4 skimmer pair
    {"fortress", 5, 4, 660, true, false}, // the stage-5 rail fortress
    {"cover", 7, 0, 200, false, false},   // stage 7's opening: ten cloud sheets, the launch vehicle
    {"orbit", 7, 0, 1300, false, false},  // stage 7 after it: planet, cloud layers, fleets at depth
};
// The bomb key is held on frames where (frame - drawFrom) is a multiple of this; negative
// multiples count too, so bombs also fall during warm-up.
constexpr int kBombEvery = 150;
constexpr int kBusyEffects = 100;

// Explosions and smoke spread over the field, as after a big fight.
void topUpEffects() {
  // Only the shortfall is spawned: with 93 effects live, i runs from 93 to 99, and the pool stays
  // near kBusyEffects without growing past it.
  int live = 0;
  for (const qx::EffectRecord& e : qx::gEffects) live += e.state > 0;
  for (int i = live; i < kBusyEffects; ++i)
    qx::spawnEffect(i % 4, -200.0 + i * 4.0, -150.0 + (i % 10) * 30.0, i * 40, 1.0, i % 4, 1.0, 0);
}
// Drawn before measuring: first use of each texture costs the driver extra.
constexpr int kSettleFrames = 10;

// prepareUserDir writes screenOption into the user directory before the run starts, so the game
// reads it as its own setting.
struct Screen {
  const char* name;
  int screenOption;  // the packed "Option/screen.dat" value, windowed
};
constexpr Screen kScreens[] = {
    {"vertical-1024", 1111},
    {"vertical-640", 111},
    {"side-640", 100},
    {"side-1024", 1100},
};

// Only a preference is passed to the backend; the table prints the name the backend reports back.
const char* const kRenderers[] = {"opengl", "opengles2", "software"};

struct Args {
  std::vector<std::string> scenes, renderers, screens;
  int frames = 300;
  int runs = 1;
  // Parsing clamps the value to at least -1, so any negative value means the scene's own warm-up.
  int warmUp = -1;  // -1: the scene's own
  bool paced = false;
  bool passes = false;      // the pixels and time of each pass of the frame
  bool passTimes = false;   // ... waiting for the renderer at each pass
  std::string screenshotDir;
  bool child = false;
};

// The parent fills this from the child's printed output; the fields follow the order of the RESULT
// line.
struct Result {
  double wall[3] = {}, cpu[3] = {};  // median, p95, p99 in ms
  double allocs = 0, allocKb = 0, requests = 0, submits = 0, switches = 0;
  double peakMb = 0;
  std::string renderer;
  std::string passLines;  // the child's PASS lines, as printed
};

double nowMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Nearest-rank percentile.
double percentile(std::vector<double> v, double p) {
  // An empty sample reports 0 rather than indexing past the end.
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // With 300 samples, p = 0.95 gives rank 285 (v[284]) and p = 0.5 gives rank 150; the vector is a
  // by-value copy, so sorting leaves the caller's samples in frame order.
  size_t rank = static_cast<size_t>(std::ceil(p * v.size()));
  if (rank < 1) rank = 1;
  return v[rank - 1];
}

void writeNumber(const std::string& path, int value) {
  std::ofstream(path) << value << "\n";
}

// Sets up a fresh user directory: the screen layout, both volumes at 0, and the save folder.
void prepareUserDir(const std::string& dir, int screenOption) {
  std::filesystem::create_directories(dir + "/Option/sav");
  writeNumber(dir + "/Option/screen.dat", screenOption);
  writeNumber(dir + "/Option/volumese.dat", 0);
  writeNumber(dir + "/Option/volumemusic.dat", 0);
}

// One scene on one renderer and screen; prints one RESULT line.
int runOne(const Scene& scene, const char* renderer, const Screen& screen, int frames,
           int warmUp, const Args& a) {
  const bool paced = a.paced;
  const std::string& screenshotDir = a.screenshotDir;
  char tmpl[] = "/tmp/quillex-render-bench-XXXXXX";
  // mkdtemp rewrites tmpl in place with the real name; a failure returns 2, the same code as every
  // other failure of this run.
  if (!mkdtemp(tmpl)) return 2;
  const std::string user = tmpl;
  prepareUserDir(user, screen.screenOption);
  qx::setUserDir(user);

  qx::SdlPlatform sdl;
  sdl.preferRenderer(renderer);
  qx::bench::BenchKit kit(sdl);
  qx::setPlatform(&kit);
  sdl.countPixels(a.passes || a.passTimes);
  kit.passTimes = a.passTimes;
  // A lambda without captures cannot hold kit, so it reaches the kit through this static.
  static qx::bench::BenchKit* listening;
  listening = &kit;
  if (a.passes || a.passTimes) qx::setPassListener([](const char* name) { listening->notePass(name); });
  const qx::KeyConfig keys;

  std::string actual;
  std::vector<double> wall, cpu, allocs, allocBytes, requests, submits, switches;
  int frame = 0;
  // The run has three stretches: frames simulated without drawing, kSettleFrames drawn but not
  // measured, then the measured frames. The busy scene by default draws from 300, measures from
  // 310 and stops at 610.
  const int drawFrom = warmUp >= 0 ? warmUp : scene.warmUpFrames;
  const int measureFrom = drawFrom + kSettleFrames;
  const int stopAt = measureFrom + frames;
  double lastWall = 0, lastCpu = 0;
  qx::bench::AllocTotals lastAlloc;

  auto setKeys = [&](int f) {
    std::memset(kit.keys, 0, sizeof kit.keys);
    if (!scene.firing) return;
    kit.keys[keys.shot] = 1;
    kit.keys[keys.bomb] = (f - drawFrom) % kBombEvery == 0;
  };
  setKeys(0);
  qx::setFrameObserver([&]() {
    // Closes the frame's last pass first, so its time stops before this observer's own
    // bookkeeping.
    kit.endPass();
    ++frame;
    if (actual.empty()) actual = sdl.rendererName();
    // Paced frames wait for the game's own frame period, as in play.
    qx::gGame.framePeriodMs = paced && frame >= drawFrom ? 17 : 0;
    qx::gShip.invincibleTimer = 100;
    const double w = nowMs(CLOCK_MONOTONIC), c = nowMs(CLOCK_PROCESS_CPUTIME_ID);
    const qx::bench::AllocTotals a = qx::bench::allocTotals();
    qx::SdlDrawStats& ds = sdl.drawStats();
    // Each sample is the difference from the previous call; frames measureFrom+1 through stopAt
    // give exactly `frames` samples. The counters are zeroed below on every call, so each sample
    // holds one frame's counts.
    if (frame > measureFrom) {
      wall.push_back(w - lastWall);
      cpu.push_back(c - lastCpu);
      allocs.push_back(static_cast<double>(a.count - lastAlloc.count));
      allocBytes.push_back(static_cast<double>(a.bytes - lastAlloc.bytes));
      requests.push_back(static_cast<double>(kit.requests));
      submits.push_back(static_cast<double>(ds.submits));
      switches.push_back(static_cast<double>(ds.textureSwitches));
    }
    // Pass totals are zeroed here (names kept), so they cover the same frames as the samples.
    if (frame == measureFrom) kit.clearPasses();
    lastWall = w;
    lastCpu = c;
    lastAlloc = a;
    kit.requests = 0;
    ds = qx::SdlDrawStats{};
    // This takes effect on the next frame, the first drawn one being frame drawFrom.
    kit.drawing = frame >= drawFrom;
    if (frame == measureFrom + frames / 2 && !screenshotDir.empty())
      kit.screenshotPath = screenshotDir + "/" + scene.name + "-" + renderer + "-" + screen.name +
                           ".bmp";
    // Leaving the stage early also closes the run; then fewer samples are collected and the check
    // after the run rejects the result.
    if (frame >= stopAt || qx::gGame.leaveStage) kit.closed = true;
    // The frame that finds the window closed still draws, so pass counting stops here.
    kit.countingPasses = !kit.closed;
    if (scene.fillEffects && frame >= drawFrom) topUpEffects();
    setKeys(frame);
  });

  qx::RunStart start;
  start.stage = scene.stage;
  start.restartPoint = scene.restartPoint;
  // A nonzero code is reported as the renderer failing to start, with SDL's last error.
  const int rc = qx::runSingleRun(start);
  qx::setFrameObserver(nullptr);
  qx::setPassListener(nullptr);
  if (paced) std::fprintf(stderr, "%s %s %s: the game counted %d frames a second\n", scene.name,
                          renderer, screen.name, qx::gGame.fps);
  std::error_code ec;
  std::filesystem::remove_all(user, ec);
  if (rc != 0) {
    std::fprintf(stderr, "quillex-render-bench: %s did not start: %s\n", renderer, SDL_GetError());
    return 2;
  }
  if (static_cast<int>(wall.size()) < frames) {
    std::fprintf(stderr, "quillex-render-bench: the scene ended after %zu frames\n", wall.size());
    return 2;
  }
  // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives the megabytes printed.
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  Result r;
  const double ps[3] = {0.5, 0.95, 0.99};
  for (int i = 0; i < 3; ++i) {
    r.wall[i] = percentile(wall, ps[i]);
    r.cpu[i] = percentile(cpu, ps[i]);
  }
  auto mean = [](const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / v.size();
  };
  // Allocation count is a median; allocated bytes, draw requests, submits and texture switches are
  // means per frame.
  std::printf("RESULT %s %.3f %.3f %.3f %.3f %.3f %.3f %.1f %.1f %.1f %.1f %.1f %.1f\n",
              actual.c_str(), r.wall[0], r.wall[1], r.wall[2], r.cpu[0], r.cpu[1], r.cpu[2],
              percentile(allocs, 0.5), mean(allocBytes) / 1024.0, mean(requests), mean(submits),
              mean(switches), ru.ru_maxrss / 1024.0);
  if (a.passes || a.passTimes)
    for (int i = 0; i < kit.passCount; ++i) {
      const qx::bench::PassTotals& p = kit.passes[i];
      // Pass totals are divided by the measured frame count, giving per-frame pixels and times.
      std::printf("PASS %.0f %.4f %.4f %s\n", p.pixels / frames, p.wallMs / frames, p.cpuMs / frames,
                  p.name);
    }
  return 0;
}

bool parseResult(const std::string& text, Result* r) {
  const size_t at = text.find("RESULT ");
  if (at == std::string::npos) return false;
  char name[64] = {};
  // The RESULT line may come after other stdout text; %63s keeps the name within name[64], and
  // success needs all 13 fields.
  const int n = std::sscanf(text.c_str() + at,
                            "RESULT %63s %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", name,
                            &r->wall[0], &r->wall[1], &r->wall[2], &r->cpu[0], &r->cpu[1],
                            &r->cpu[2], &r->allocs, &r->allocKb, &r->requests, &r->submits,
                            &r->switches, &r->peakMb);
  r->renderer = name;
  // Only PASS lines that follow a newline are collected; each substring keeps its trailing
  // newline, so passLines stays one line per pass.
  for (size_t line = text.find("\nPASS "); line != std::string::npos; line = text.find("\nPASS ", line + 1)) {
    const size_t end = text.find('\n', line + 1);
    r->passLines += text.substr(line + 1, end == std::string::npos ? std::string::npos : end - line);
  }
  return n == 13;
}

// Runs one combination in a child process and reads its RESULT line.
bool runChild(const char* self, const Args& a, const std::string& scene, const std::string& renderer,
              const std::string& screen, Result* out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  // In the child, stdout is redirected into the pipe; stderr stays shared, so its messages reach
  // the terminal directly.
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    const std::string frames = std::to_string(a.frames), warmUp = std::to_string(a.warmUp);
    std::vector<const char*> argv = {self,  "--child",  "--scene", scene.c_str(),
                                     "--renderer", renderer.c_str(), "--screen", screen.c_str(),
                                     "--frames", frames.c_str(), "--warm-up", warmUp.c_str()};
    if (a.paced) argv.push_back("--paced");
    if (a.passes) argv.push_back("--passes");
    if (a.passTimes) argv.push_back("--pass-times");
    if (!a.screenshotDir.empty()) {
      argv.push_back("--screenshots");
      argv.push_back(a.screenshotDir.c_str());
    }
    argv.push_back(nullptr);
    // /proc/self/exe runs this same binary whatever argv[0] says; if exec fails, _exit leaves the
    // parent's copied stdio buffers unflushed.
    execv("/proc/self/exe", const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  // The parent must close its write end, or read would never see end-of-file.
  close(fds[1]);
  std::string text;
  char buf[512];
  ssize_t got;
  while ((got = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && parseResult(text, out);
}

// Empty items are dropped: "a,,b," gives {"a", "b"}.
std::vector<std::string> splitList(const char* text) {
  std::vector<std::string> out;
  std::string item;
  for (const char* p = text;; ++p) {
    if (*p == ',' || *p == '\0') {
      if (!item.empty()) out.push_back(item);
      item.clear();
      if (*p == '\0') break;
    } else {
      item += *p;
    }
  }
  return out;
}

int usage() {
  std::printf(
      "usage: quillex-render-bench [--scene plain,busy,walker,crawler,skimmers,fortress,cover,orbit]\n"
      "                            [--renderer opengl,opengles2,software]\n"
      "                            [--screen vertical-1024,vertical-640,side-640,side-1024]\n"
      "                            [--frames N] [--warm-up N] [--runs N] [--screenshots DIR]\n"
      "                            [--paced] [--passes] [--pass-times]\n"
      "Each list defaults to all of its names. Needs a display (Xvfb) and the content pack.\n"
      "--passes adds, per pass of the frame, the target pixels it covers and its time;\n"
      "--pass-times also waits for the renderer at each pass, so that time is its filling\n"
      "(the frame times then include those waits).\n");
  return 0;
}

// The median run's passes, in the order the frame first reached them.
void printPasses(const std::string& lines, bool synced) {
  std::printf("    %-28s %12s %9s %9s  (%s)\n", "pass", "pixels", "wall ms", "cpu ms",
              synced ? "each pass waited for" : "sending only: filling is paid at the swap");
  double pixels = 0;
  size_t at = 0;
  while (at < lines.size()) {
    const size_t end = lines.find('\n', at);
    const std::string line = lines.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? lines.size() : end + 1;
    double px = 0, w = 0, c = 0;
    int nameAt = 0;
    // %n records where the name begins; lines that do not match are skipped.
    if (std::sscanf(line.c_str(), "PASS %lf %lf %lf %n", &px, &w, &c, &nameAt) < 3 || nameAt == 0)
      continue;
    pixels += px;
    std::printf("    %-28s %12.0f %9.3f %9.3f\n", line.c_str() + nameAt, px, w, c);
  }
  std::printf("    %-28s %12.0f\n", "all passes", pixels);
}

// Linear search by name; returns nullptr when no entry matches.
template <typename T, size_t N>
const T* findByName(const T (&table)[N], const std::string& name) {
  for (const T& t : table)
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  // No sound device is wanted; the game plays silently without one.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    if (opt == "--help") return usage();
    if (opt == "--child") {
      a.child = true;
      continue;
    }
    if (opt == "--paced") {
      a.paced = true;
      continue;
    }
    if (opt == "--passes" || opt == "--pass-times") {
      a.passes = true;
      // --pass-times implies --passes and also turns on waiting at pass boundaries.
      a.passTimes = a.passTimes || opt == "--pass-times";
      continue;
    }
    // Every other option takes a value.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "quillex-render-bench: missing value after %s\n", opt.c_str());
      return 2;
    }
    const char* v = argv[++i];
    if (opt == "--scene") a.scenes = splitList(v);
    else if (opt == "--renderer") a.renderers = splitList(v);
    else if (opt == "--screen") a.screens = splitList(v);
    else if (opt == "--frames") a.frames = std::max(1, std::atoi(v));
    else if (opt == "--runs") a.runs = std::max(1, std::atoi(v));
    else if (opt == "--warm-up") a.warmUp = std::max(-1, std::atoi(v));
    else if (opt == "--screenshots") a.screenshotDir = v;
    else {
      std::fprintf(stderr, "quillex-render-bench: unknown option %s\n", opt.c_str());
      return 2;
    }
  }
  if (a.scenes.empty())
    for (const Scene& s : kScenes) a.scenes.push_back(s.name);
  if (a.renderers.empty())
    for (const char* r : kRenderers) a.renderers.push_back(r);
  if (a.screens.empty())
    for (const Screen& s : kScreens) a.screens.push_back(s.name);
  for (const std::string& s : a.scenes)
    if (!findByName(kScenes, s)) return std::fprintf(stderr, "unknown scene %s\n", s.c_str()), 2;
  for (const std::string& s : a.screens)
    if (!findByName(kScreens, s)) return std::fprintf(stderr, "unknown screen %s\n", s.c_str()), 2;

  // The parent passes exactly one name in each list, so the child runs only the first of each.
  if (a.child)
    return runOne(*findByName(kScenes, a.scenes[0]), a.renderers[0].c_str(),
                  *findByName(kScreens, a.screens[0]), a.frames, a.warmUp, a);

  std::printf("%-6s %-10s %-14s | %-22s | %-22s | %7s %8s %6s %7s %6s %7s\n", "scene", "renderer",
              "screen", "wall ms med/p95/p99", "cpu ms med/p95/p99", "allocs", "alloc KB",
              "draws", "submits", "texsw", "peak MB");
  int failures = 0;
  for (const std::string& scene : a.scenes)
    for (const std::string& renderer : a.renderers)
      for (const std::string& screen : a.screens) {
        // Several runs: the one with the median CPU median is shown.
        std::vector<Result> runs;
        for (int k = 0; k < a.runs; ++k) {
          Result r;
          if (runChild(argv[0], a, scene, renderer, screen, &r)) runs.push_back(r);
        }
        if (runs.empty()) {
          std::printf("%-6s %-10s %-14s | failed\n", scene.c_str(), renderer.c_str(), screen.c_str());
          ++failures;
          continue;
        }
        std::sort(runs.begin(), runs.end(),
                  [](const Result& x, const Result& y) { return x.cpu[0] < y.cpu[0]; });
        // For an even count this takes the upper middle: with 4 runs it shows index 2.
        const Result& r = runs[runs.size() / 2];
        std::printf(
            "%-6s %-10s %-14s | %6.2f %6.2f %7.2f | %6.2f %6.2f %7.2f | %7.0f %8.0f %6.0f %7.0f "
            "%6.0f %7.0f\n",
            scene.c_str(), r.renderer.c_str(), screen.c_str(), r.wall[0], r.wall[1], r.wall[2],
            r.cpu[0], r.cpu[1], r.cpu[2], r.allocs, r.allocKb, r.requests, r.submits, r.switches,
            r.peakMb);
        if (a.passes) printPasses(r.passLines, a.passTimes);
        std::fflush(stdout);
      }
  // Exits with 1 if any combination produced no run.
  return failures ? 1 : 0;
}
