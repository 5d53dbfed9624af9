// The house is built in floors and a file includes only its own floor or
// lower ones. The few ties that must run up are listed, each with its
// reason, in docs/architecture.md; this reads every include under src/ and
// fails on any other upward one, and on a listed tie that no longer exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folder under src/ -> floor. Folders on one floor may include each other.
const std::map<std::string, int> kFloors = {
    {"platform", 1}, {"core", 2},  {"media", 3},   {"world", 4},   {"combat", 5}, {"enemies", 6},
    {"stages", 7},   {"shell", 8}, {"persist", 8}, {"pilot", 8},   {"app", 9},
};

struct Include {
  std::string file;    // "src/world/scroll.cpp"
  std::string target;  // "combat/balance.hpp"
};

fs::path sourceDir() {
  const char* dir = std::getenv("QX_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path(".");
}

std::string topFolder(const std::string& path) { return path.substr(0, path.find('/')); }

std::vector<Include> includesUnder(const fs::path& root) {
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      const std::string head = "#include \"";
      if (line.rfind(head, 0) != 0) continue;
      const size_t end = line.find('"', head.size());
      if (end == std::string::npos) continue;
      out.push_back({rel, line.substr(head.size(), end - head.size())});
    }
  }
  std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) {
    return a.file != b.file ? a.file < b.file : a.target < b.target;
  });
  return out;
}

// Rows "| `src/...` | `folder/file.hpp` | why |" of the ties table.
std::set<std::pair<std::string, std::string>> listedTies(const fs::path& root) {
  std::set<std::pair<std::string, std::string>> out;
  std::ifstream in(root / "docs" / "architecture.md");
  std::string line;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) inTable = line == "## Ties that run up";
    if (!inTable || line.rfind("| `src/", 0) != 0) continue;
    std::vector<std::string> ticks;
    for (size_t at = line.find('`'); at != std::string::npos && ticks.size() < 2;) {
      const size_t end = line.find('`', at + 1);
      if (end == std::string::npos) break;
      ticks.push_back(line.substr(at + 1, end - at - 1));
      at = line.find('`', end + 1);
    }
    if (ticks.size() == 2) out.insert({ticks[0], ticks[1]});
  }
  return out;
}

TEST(IncludeFloors, EveryIncludeRunsDownOrIsAListedTie) {
  const fs::path root = sourceDir();
  ASSERT_TRUE(fs::exists(root / "src")) << root;
  const std::vector<Include> includes = includesUnder(root);
  ASSERT_FALSE(includes.empty());
  const auto ties = listedTies(root);
  ASSERT_FALSE(ties.empty()) << "docs/architecture.md has no \"## Ties that run up\" table";

  std::set<std::pair<std::string, std::string>> used;
  for (const Include& inc : includes) {
    const std::string from = topFolder(inc.file.substr(4));
    const std::string to = topFolder(inc.target);
    const auto fromFloor = kFloors.find(from);
    ASSERT_NE(fromFloor, kFloors.end()) << inc.file << ": src/" << from << " has no floor";
    const auto toFloor = kFloors.find(to);
    if (toFloor == kFloors.end()) continue;  // a header beside the file, or a tool's
    if (toFloor->second <= fromFloor->second) continue;
    if (ties.count({inc.file, inc.target})) {
      used.insert({inc.file, inc.target});
      continue;
    }
    ADD_FAILURE() << inc.file << " (floor " << fromFloor->second << ") includes " << inc.target
                  << " (floor " << toFloor->second << "): move what it needs down, or list the tie "
                  << "with its reason in docs/architecture.md";
  }
  for (const auto& tie : ties)
    EXPECT_TRUE(used.count(tie)) << "listed tie no longer exists: " << tie.first << " -> " << tie.second;
}

TEST(IncludeFloors, OnlyTheProgramsReachTheSdlBackend) {
  for (const Include& inc : includesUnder(sourceDir())) {
    if (inc.target.rfind("platform/sdl/", 0) != 0) continue;
    const bool allowed = inc.file.rfind("src/app/", 0) == 0 || inc.file.rfind("src/platform/sdl/", 0) == 0;
    EXPECT_TRUE(allowed) << inc.file << " includes " << inc.target;
  }
}

}  // namespace
