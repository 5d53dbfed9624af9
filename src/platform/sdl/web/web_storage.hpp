// The player's folder in the browser: a folder of the in-memory file system
// backed by the browser's persistent storage (IndexedDB).
#pragma once

#include <string>

namespace qx {

// Mounts the persistent storage at dir and waits for what an earlier visit
// kept there. False when the browser offers no such storage: the game then
// plays with a folder that lasts until the page is closed.
bool mountWebStorage(const std::string& dir);

// Every change to the player's folder is copied to the persistent storage
// soon after it is made, in one transaction, so a closed page keeps either
// the old or the new set of files. A failed copy is reported on the page.
void persistWebStorageAfterWrites();

}  // namespace qx
