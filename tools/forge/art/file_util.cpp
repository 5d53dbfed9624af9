/*
 * Writes output files whole or not at all: parent directories are created first, data goes to a
 * sibling .tmp file, and the rename replaces the target only on success.
 */
#include "art/file_util.hpp"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "art/codec.hpp"

namespace forge::art {

bool makeParentDirs(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(parent, ec);
  return !ec;
}

bool writeFileAtomically(const std::string& path, const std::function<bool(FILE*)>& fill) {
  if (!makeParentDirs(path)) return false;
  std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = fill(f);
  // A failed close can mean lost buffered data, so it fails the write.
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(tmp.c_str());
  return ok;
}

}  // namespace forge::art
