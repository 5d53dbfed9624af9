/*
 * Writes a byte vector to a path by way of a temporary file beside it. It creates missing folders
 * first, then renames the finished temporary over the target.
 */
#include "out_file.hpp"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace forge::audio {

bool writeWholeFile(const std::string& path, const Bytes& bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
      std::fprintf(stderr, "forge: cannot create %s: %s\n", target.parent_path().c_str(),
                   ec.message().c_str());
      return false;
    }
  }
  std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "forge: cannot write %s\n", tmp.c_str());
    return false;
  }
  // An empty vector skips fwrite and counts as written.
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose runs even after a failed write so the handle is released, and an error reported by the
  // close also fails the call.
  ok = (std::fclose(f) == 0) && ok;
  if (ok) {
    fs::rename(tmp, target, ec);
    ok = !ec;
  }
  if (!ok) {
    // On any failure the temporary is removed and the target is not renamed over.
    fs::remove(tmp, ec);
    std::fprintf(stderr, "forge: cannot write %s\n", path.c_str());
  }
  return ok;
}

}  // namespace forge::audio
