// The maps step of the forge: every content/stages/stageNN folder, in name
// order, compiled to data_noenc/map/stageNN/.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "forge.hpp"
#include "maps/stage_compiler.hpp"

namespace forge {

namespace {

// Accepts exactly "stage" followed by two digits. "stage07" passes; "stage7" and "stage070" are
// skipped.
bool isStageFolderName(const std::string& name) {
  return name.size() == 7 && name.compare(0, 5, "stage") == 0 && name[5] >= '0' && name[5] <= '9' &&
         name[6] >= '0' && name[6] <= '9';
}

// Warnings print before errors, both to stderr.
void printErrors(const Diagnostics& diag) {
  for (const std::string& w : diag.warnings) std::fprintf(stderr, "%s\n", w.c_str());
  for (const std::string& e : diag.errors) std::fprintf(stderr, "%s\n", e.c_str());
}

}  // namespace

// A listing error returns false before any stage is compiled. Each stage gets fresh Diagnostics,
// and one failing stage does not stop the next; the result is false if any stage failed.
bool buildMaps(const std::string& stagesDir, const std::string& outRoot) {
  std::error_code ec;
  std::vector<std::string> stages;
  for (const auto& entry : std::filesystem::directory_iterator(stagesDir, ec)) {
    std::string name = entry.path().filename().string();
    if (entry.is_directory(ec) && isStageFolderName(name)) stages.push_back(name);
  }
  if (ec) {
    std::fprintf(stderr, "%s: cannot list the stage folders: %s\n", stagesDir.c_str(), ec.message().c_str());
    return false;
  }
  std::sort(stages.begin(), stages.end());
  bool ok = true;
  for (const std::string& name : stages) {
    Diagnostics diag;
    if (!compileStageToDir(stagesDir + "/" + name, outRoot + "/data_noenc/map/" + name, &diag)) ok = false;
    printErrors(diag);
  }
  return ok;
}

// Returns the exit status: 0 when the stage compiled, 1 otherwise, after printing its messages.
int compileStage(const std::string& sourceDir, const std::string& outDir) {
  Diagnostics diag;
  bool ok = compileStageToDir(sourceDir, outDir, &diag);
  printErrors(diag);
  return ok ? 0 : 1;
}

}  // namespace forge
