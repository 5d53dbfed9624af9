// Player files as an attacker would write them: a save line, a replay file
// and an option file, each read by the game's own loaders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "persist/options.hpp"
#include "persist/replays.hpp"
#include "persist/save_slots.hpp"
#include "platform/paths.hpp"
#include "shell/game_state.hpp"
#include "shell/input.hpp"

namespace {

const std::string& playerDir() {
  static const std::string dir = [] {
    char tmpl[] = "/tmp/quillex-fuzz-XXXXXX";
    const char* made = mkdtemp(tmpl);
    std::string d = made ? made : "/tmp";
    qx::setUserDir(d);
    qx::ensureUserFolders();
    return d;
  }();
  return dir;
}

void put(const std::string& rel, const uint8_t* data, size_t size) {
  std::ofstream(playerDir() + "/" + rel, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  playerDir();
  if (size == 0) return 0;
  const uint8_t kind = data[0] % 3;
  ++data;
  --size;
  switch (kind) {
    case 0: {
      const std::string line(reinterpret_cast<const char*>(data), size);
      qx::SaveRecord r;
      if (qx::parseSaveLine(line.c_str(), &r)) {
        if (r.difficulty < 0 || r.difficulty > 3 || r.stage < 1 || r.stage > 11) std::abort();
        for (int i = 0; i < 2; ++i)
          if (r.weaponKind[i] < 0 || r.weaponKind[i] > 2 || r.weaponLevel[i] < 0 ||
              r.weaponLevel[i] > 5)
            std::abort();
      }
      put("Option/sav/save07.dat", data, size);
      qx::scanSlots(false);
      qx::loadSlot(7);
      break;
    }
    case 1:
      put("replay/fuzz.rpy", data, size);
      qx::loadReplay("fuzz.rpy");
      if (qx::gGame.difficulty < 0 || qx::gGame.difficulty > 3) std::abort();
      break;
    default:
      put("Option/screen.dat", data, size);
      put("Option/confKey4.dat", data, size);
      put("Option/confPad0.dat", data, size);
      put("Option/start1.dat", data, size);
      qx::loadOptions();
      qx::loadStartRecords();
      if (qx::gKeyConfig.shot < 0 || qx::gKeyConfig.shot > 255) std::abort();
      if (qx::gPadConfig.shot < 4 || qx::gPadConfig.shot > 11) std::abort();
      if (qx::gOptions.aspect < 0 || qx::gOptions.aspect > 2) std::abort();
      break;
  }
  return 0;
}
