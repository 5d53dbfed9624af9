// Check files beside replays, as a damaged disk or a careless edit would
// leave them: the reader must refuse or accept whole, keep every count
// inside its table, and read back exactly what it writes of what it took.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persist/replay_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string text;
  // Large enough for ~1700 digests each; kept, so one input costs no
  // allocation of them.
  static qx::ReplayCheck check, again;
  text.assign(reinterpret_cast<const char*>(data), size);
  if (!qx::parseReplayCheck(text, &check)) return 0;
  if (check.count < 0 || check.count > qx::kCheckEntries) std::abort();
  if (check.stage < 1 || check.stage > 99) std::abort();
  if (check.endFrame < 0 || check.endFrame >= qx::kReplayStreamSize) std::abort();
  if (check.endFrame > 0 && check.endFrame < check.count * qx::kCheckEvery) std::abort();
  if (!qx::parseReplayCheck(qx::formatReplayCheck(check), &again)) std::abort();
  if (again.stage != check.stage || again.count != check.count || again.endFrame != check.endFrame)
    std::abort();
  for (int32_t i = 0; i < check.count; ++i)
    if (again.digest[i] != check.digest[i]) std::abort();
  return 0;
}
