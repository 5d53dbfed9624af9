#include "platform/paths.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qx {
namespace fs = std::filesystem;

namespace {

std::string gContentDir;
std::string gUserDir;

std::string executableDir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  buf[n] = '\0';
  return fs::path(buf).parent_path().string();
}

std::string defaultContentDir() {
  fs::path exe = executableDir();
  for (fs::path candidate : {exe / ".." / "share" / "quillex", exe / "share" / "quillex"}) {
    std::error_code ec;
    if (fs::is_directory(candidate / "data", ec))
      return fs::weakly_canonical(candidate, ec).string();
  }
  return (exe / ".." / "share" / "quillex").lexically_normal().string();
}

std::string defaultUserDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/quillex";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/share/quillex";
  return "./quillex-data";
}

std::string join(const std::string& dir, const std::string& rel) {
  if (rel.empty()) return dir;
  if (rel[0] == '/') return rel;
  return dir + "/" + rel;
}

}  // namespace

const std::string& contentDir() {
  if (gContentDir.empty()) gContentDir = defaultContentDir();
  return gContentDir;
}
void setContentDir(const std::string& dir) { gContentDir = dir; }
std::string contentPath(const std::string& relative) { return join(contentDir(), relative); }

const std::string& userDir() {
  if (gUserDir.empty()) gUserDir = defaultUserDir();
  return gUserDir;
}
void setUserDir(const std::string& dir) { gUserDir = dir; }
std::string userPath(const std::string& relative) { return join(userDir(), relative); }

void ensureUserFolders() {
  std::error_code ec;
  for (const char* sub : {"Option", "Option/sav", "replay", "ScreenShots"})
    fs::create_directories(userPath(sub), ec);
}

bool writeFileAtomic(const std::string& path, const std::string& bytes) {
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::remove(tmp.c_str());
      return false;
    }
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

bool readWholeFile(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  *bytes = ss.str();
  return true;
}

}  // namespace qx
