#include "platform/paths.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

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

namespace {

int gInjectedFailures = 0;
void (*gUserFilesChanged)() = nullptr;
int gInjectedError = 0;

bool belowUserDir(const std::string& dir) {
  const std::string& home = userDir();
  return dir.size() >= home.size() && dir.compare(0, home.size(), home) == 0 &&
         (dir.size() == home.size() || dir[home.size()] == '/');
}

// A folder opened without following a link in any folder below the
// player's folder (a planted link must not carry a write outside it), and,
// with `create`, each missing step made inside the step before, never
// through a link. Paths elsewhere (tests, the runner's --save-replay) open
// their folder as it is.
int openFolder(const std::string& dir, bool create) {
  if (!belowUserDir(dir)) return open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const std::string& home = userDir();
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
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int next = openat(fd, part.c_str(), kFlags);
    if (next < 0 && errno == ENOENT && create && (mkdirat(fd, part.c_str(), 0755) == 0 || errno == EEXIST))
      next = openat(fd, part.c_str(), kFlags);
    const int err = errno;
    close(fd);
    fd = next;
    errno = err;
  }
  return fd;
}

// The folder a file goes into, opened as openFolder does; *leaf is the
// file's own name.
int openParentDir(const std::string& path, std::string* leaf) {
  const size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  *leaf = slash == std::string::npos ? path : path.substr(slash + 1);
  return openFolder(dir, false);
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
  errno = err;
  return false;
}

bool writeWhole(const std::string& path, const std::string& bytes, bool replace, std::string* why) {
  StagedFile f;
  if (!stageFile(path, bytes, &f, why)) return false;
  if (replace) return commitStagedFile(&f, why);
  int err = 0;
#ifdef __EMSCRIPTEN__
  // The browser's file system has no hard links; nothing but this one
  // thread writes there, so a free name stays free until the rename.
  struct stat st;
  if (fstatat(f.dir, f.leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
    err = EEXIST;
  else if (renameat(f.dir, f.tmp.c_str(), f.dir, f.leaf.c_str()) != 0)
    err = errno;
  else
    f.tmp.clear();
#else
  // A hard link fails when the name is taken, so nothing is replaced.
  if (linkat(f.dir, f.tmp.c_str(), f.dir, f.leaf.c_str(), 0) != 0) err = errno;
#endif
  if (err == 0) fsync(f.dir);
  dropStagedFile(&f);
  if (err == 0) noteUserFilesChanged();
  return err == 0 || failWith(err, why);
}

bool isTempName(const std::string& name) {
  // NAME.NNNNNN.tmp, and the older NAME.tmp.
  if (name.size() < 5 || name.compare(name.size() - 4, 4, ".tmp") != 0) return false;
  return true;
}

}  // namespace

void ensureUserFolders() {
  // The player's folder itself may lie behind a link of the player's own;
  // below it nothing is made through one.
  std::error_code ec;
  fs::create_directories(userDir(), ec);
  if (ec) reportFileProblem("cannot create folder", userDir(), ec.message());
  // The long run keeps its records, saves and replays in folders of its own.
  for (const char* sub : {"Option", "Option/sav", "replay", "ScreenShots", "Option/long", "Option/long/sav", "replay/long"}) {
    const std::string path = userPath(sub);
    const int fd = openFolder(path, true);
    if (fd < 0) {
      reportFileProblem("cannot create folder", path, std::strerror(errno));
      continue;
    }
    close(fd);
    if (access(path.c_str(), R_OK | W_OK | X_OK) != 0)
      reportFileProblem("cannot use folder", path, std::strerror(errno));
  }
}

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
  if (err == 0) noteUserFilesChanged();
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
  // The long run keeps its records, saves and replays in folders of its own.
  for (const char* sub : {"Option", "Option/sav", "replay", "ScreenShots", "Option/long", "Option/long/sav", "replay/long"}) {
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

void noteUserFilesChanged() {
  if (gUserFilesChanged) gUserFilesChanged();
}

void setUserFilesChangedHook(void (*hook)()) { gUserFilesChanged = hook; }

void reportFileProblem(const char* action, const std::string& path, const std::string& why) {
  std::fprintf(stderr, "quillex: %s %s: %s\n", action, path.c_str(), why.c_str());
}

void injectWriteFailures(int count, int error) {
  gInjectedFailures = count;
  gInjectedError = error;
}

ReadStatus readRegularFile(const std::string& path, size_t limit, std::string* bytes) {
  bytes->clear();
  std::string leaf;
  const int dir = openParentDir(path, &leaf);
  if (dir < 0) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
  const bool below = belowUserDir(path);
  // Looked at before it is opened, so a device is never opened at all; the
  // open below checks again, since the name may change in between.
  struct stat st;
  if (fstatat(dir, leaf.c_str(), &st, below ? AT_SYMLINK_NOFOLLOW : 0) != 0) {
    const int err = errno;
    close(dir);
    errno = err;
    return err == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
  }
  if (!S_ISREG(st.st_mode)) {
    close(dir);
    return ReadStatus::NotRegular;
  }
  const int fd = openat(dir, leaf.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (below ? O_NOFOLLOW : 0));
  const int openErr = errno;
  close(dir);
  if (fd < 0) {
    errno = openErr;
    if (openErr == ENOENT) return ReadStatus::Missing;
    return openErr == ELOOP ? ReadStatus::NotRegular : ReadStatus::Failed;
  }
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return ReadStatus::NotRegular;
  }
  if (st.st_size > 0) bytes->reserve(std::min(limit, static_cast<size_t>(st.st_size)));
  char chunk[8192];
  ReadStatus status = ReadStatus::Read;
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      status = ReadStatus::Failed;
      break;
    }
    if (n == 0) break;
    const size_t room = limit - bytes->size();
    if (static_cast<size_t>(n) > room) {
      bytes->append(chunk, room);
      status = ReadStatus::TooLong;
      break;
    }
    bytes->append(chunk, static_cast<size_t>(n));
  }
  const int err = errno;
  close(fd);
  errno = err;
  return status;
}

bool readWholeFile(const std::string& path, std::string* bytes) {
  return readRegularFile(path, std::numeric_limits<size_t>::max(), bytes) == ReadStatus::Read;
}

}  // namespace qx
