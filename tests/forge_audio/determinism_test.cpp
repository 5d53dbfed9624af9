// The content pack must come out byte for byte the same on every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <unistd.h>

#include "forge.hpp"

namespace forge {
namespace {

namespace fs = std::filesystem;

// Keys each regular file by its path relative to the root and stores its full contents. Because
// the map is ordered, the two trees compare independently of directory iteration order.
std::map<std::string, std::string> readTree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// The && stops at the first part that fails, and the test then reports the failure for the whole
// tree.
bool buildAll(const fs::path& root) {
  return buildSounds(root.string()) && buildMusic(root.string()) && buildTexts(root.string());
}

TEST(Determinism, TwoBuildsGiveIdenticalFiles) {
  // The process id keeps concurrent runs from sharing the base directory.
  fs::path base = fs::temp_directory_path() / ("forge_audio_" + std::to_string(::getpid()));
  fs::remove_all(base);
  ASSERT_TRUE(buildAll(base / "a"));
  ASSERT_TRUE(buildAll(base / "b"));
  auto a = readTree(base / "a");
  auto b = readTree(base / "b");
  fs::remove_all(base);
  // Checks a fixed total file count for the three parts together.
  EXPECT_EQ(a.size(), 56u + 17u + 2u);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    ASSERT_EQ(b.count(name), 1u) << name;
    EXPECT_TRUE(bytes == b.at(name)) << name << " differs between builds";
    // A leftover ".tmp" name means a write was staged but never moved into place.
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << "left a temporary file: " << name;
  }
}

}  // namespace
}  // namespace forge
