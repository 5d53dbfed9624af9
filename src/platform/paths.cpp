#include "platform/paths.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
  for (const char* sub : {"Option", "Option/sav", "replay", "ScreenShots"}) {
    std::error_code ec;
    const std::string path = userPath(sub);
    fs::create_directories(path, ec);
    if (ec) {
      reportFileProblem("cannot create folder", path, ec.message());
    } else if (access(path.c_str(), R_OK | W_OK | X_OK) != 0) {
      reportFileProblem("cannot use folder", path, std::strerror(errno));
    }
  }
}

namespace {

int gInjectedFailures = 0;
int gInjectedError = 0;

// The directory a file goes into, opened without following a link in any
// folder below the player's folder (a planted link must not carry a write
// outside it). Paths elsewhere (tests, the runner's --save-replay) open
// their folder as it is.
int openParentDir(const std::string& path, std::string* leaf) {
  const size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  *leaf = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string& home = userDir();
  if (dir.size() < home.size() || dir.compare(0, home.size(), home) != 0 ||
      (dir.size() > home.size() && dir[home.size()] != '/'))
    return open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int fd = open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  size_t at = home.size();
  while (fd >= 0 && at < dir.size()) {
    const size_t from = at + 1;
    size_t to = dir.find('/', from);
    if (to == std::string::npos) to = dir.size();
    const std::string part = dir.substr(from, to - from);
    at = to;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      close(fd);
      errno = EACCES;
      return -1;
    }
    const int next = openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    close(fd);
    fd = next;
  }
  return fd;
}

bool writeAll(int fd, const std::string& bytes) {
  if (gInjectedFailures > 0) {
    --gInjectedFailures;
    errno = gInjectedError;
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A temporary name of our own: NAME.NNNNNN.tmp, created exclusively.
int createTemp(int dir, const std::string& leaf, std::string* tmp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 64; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%06u.tmp",
                  (static_cast<unsigned>(getpid()) * 7919u + counter++ * 104729u) % 1000000u);
    *tmp = leaf + suffix;
    const int fd = openat(dir, tmp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool failWith(int err, std::string* why) {
  if (why) *why = std::strerror(err);
  return false;
}

bool writeWhole(const std::string& path, const std::string& bytes, bool replace, std::string* why) {
  StagedFile f;
  if (!stageFile(path, bytes, &f, why)) return false;
  if (replace) return commitStagedFile(&f, why);
  // A hard link fails when the name is taken, so nothing is replaced.
  int err = 0;
  if (linkat(f.dir, f.tmp.c_str(), f.dir, f.leaf.c_str(), 0) != 0) err = errno;
  if (err == 0) fsync(f.dir);
  dropStagedFile(&f);
  return err == 0 || failWith(err, why);
}

bool isTempName(const std::string& name) {
  // NAME.NNNNNN.tmp, and the older NAME.tmp.
  if (name.size() < 5 || name.compare(name.size() - 4, 4, ".tmp") != 0) return false;
  return true;
}

}  // namespace

bool stageFile(const std::string& path, const std::string& bytes, StagedFile* out, std::string* why) {
  dropStagedFile(out);
  const int dir = openParentDir(path, &out->leaf);
  if (dir < 0) return failWith(errno, why);
  int err = 0;
  const int fd = createTemp(dir, out->leaf, &out->tmp);
  if (fd < 0) {
    err = errno;
  } else {
    if (!writeAll(fd, bytes) || fsync(fd) != 0) err = errno ? errno : EIO;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err != 0) unlinkat(dir, out->tmp.c_str(), 0);
  }
  if (err != 0) {
    close(dir);
    out->tmp.clear();
    return failWith(err, why);
  }
  out->dir = dir;
  return true;
}

bool commitStagedFile(StagedFile* f, std::string* why) {
  if (f->dir < 0) return failWith(EBADF, why);
  int err = 0;
  if (renameat(f->dir, f->tmp.c_str(), f->dir, f->leaf.c_str()) != 0) err = errno;
  // The rename itself reaches the disk only with its folder.
  if (err == 0) {
    fsync(f->dir);
    f->tmp.clear();
  }
  dropStagedFile(f);
  return err == 0 || failWith(err, why);
}

void dropStagedFile(StagedFile* f) {
  if (f->dir < 0) return;
  if (!f->tmp.empty()) unlinkat(f->dir, f->tmp.c_str(), 0);
  close(f->dir);
  f->dir = -1;
  f->tmp.clear();
}

bool writeFileAtomic(const std::string& path, const std::string& bytes, std::string* why) {
  return writeWhole(path, bytes, true, why);
}

bool writeNewFile(const std::string& path, const std::string& bytes, std::string* why) {
  return writeWhole(path, bytes, false, why);
}

void removeStaleTempFiles() {
  for (const char* sub : {"Option", "Option/sav", "replay", "ScreenShots"}) {
    std::string leaf;
    const int dir = openParentDir(userPath(std::string(sub) + "/x"), &leaf);
    if (dir < 0) continue;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(userPath(sub), ec)) {
      const std::string name = entry.path().filename().string();
      if (!isTempName(name)) continue;
      struct stat st;
      // A link or a folder of that name is not ours to remove.
      if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        unlinkat(dir, name.c_str(), 0);
    }
    close(dir);
  }
}

void reportFileProblem(const char* action, const std::string& path, const std::string& why) {
  std::fprintf(stderr, "quillex: %s %s: %s\n", action, path.c_str(), why.c_str());
}

void injectWriteFailures(int count, int error) {
  gInjectedFailures = count;
  gInjectedError = error;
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
