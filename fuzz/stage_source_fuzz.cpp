// Stage sources as a careless or hostile edit would leave them: any text as
// stage.txt of stage 1, 2 or 99 (their rules differ), parsed, checked and
// compiled. The folder lives in memory (/dev/shm) and is reused, since the
// parser reads its files by name.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "maps/stage_compiler.hpp"

namespace {

// Kept for the whole run and removed at exit, so no folder is left behind.
char gRoot[128];

void removeRoot() {
  std::error_code ec;
  std::filesystem::remove_all(gRoot, ec);
}

const char* stageRoot() {
  if (gRoot[0] == 0) {
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::snprintf(gRoot, sizeof gRoot, "%s/quillex-stage-fuzz-%d", base, static_cast<int>(getpid()));
    for (const char* s : {"/stage01", "/stage02", "/stage99"})
      std::filesystem::create_directories(std::string(gRoot) + s);
    std::atexit(removeRoot);
  }
  return gRoot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kStages[3] = {"/stage01", "/stage02", "/stage99"};
  const std::string dir = std::string(stageRoot()) + kStages[data[0] % 3];
  std::FILE* f = std::fopen((dir + "/stage.txt").c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data + 1, 1, size - 1, f);
  std::fclose(f);
  forge::CompiledStage out;
  forge::Diagnostics diag;
  forge::compileStageDir(dir, &out, &diag);
  return 0;
}
