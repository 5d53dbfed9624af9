#include "platform/sdl/web/web_storage.hpp"

#include <emscripten.h>

#include "platform/paths.hpp"

namespace qx {

EM_ASYNC_JS(int, qxMountStorage, (const char* dirText), {
  const dir = UTF8ToString(dirText);
  try {
    FS.mkdirTree(dir);
    FS.mount(IDBFS, {}, dir);
  } catch (e) {
    console.error("quillex: no persistent storage for " + dir + ": " + e);
    return 0;
  }
  return await new Promise(resolve => FS.syncfs(true, err => {
    if (err) console.error("quillex: cannot read the saved player folder: " + err);
    resolve(err ? 0 : 1);
  }));
});

// Writes come in bursts (a save writes a slot and a record, several files
// are staged and then put in place): the copy starts once the game hands
// control back to the browser, when no write is half done. One copy runs at
// a time; a request during it runs once more after it.
EM_JS(void, qxPersistStorage, (), {
  const s = Module.qxStorage || (Module.qxStorage = {busy: false, again: false, queued: false});
  const run = () => {
    s.queued = false;
    if (s.busy) {
      s.again = true;
      return;
    }
    s.busy = true;
    FS.syncfs(false, err => {
      s.busy = false;
      if (err) {
        const text = "could not keep the player's files in the browser's storage: " + err;
        console.error("quillex: " + text);
        if (Module.qxReport) Module.qxReport(text);
      } else if (Module.qxStored) {
        Module.qxStored();
      }
      if (s.again) {
        s.again = false;
        run();
      }
    });
  };
  if (!s.queued) {
    s.queued = true;
    setTimeout(run, 0);
  }
});

bool mountWebStorage(const std::string& dir) { return qxMountStorage(dir.c_str()) != 0; }

void persistWebStorageAfterWrites() { setUserFilesChangedHook([] { qxPersistStorage(); }); }

}  // namespace qx
