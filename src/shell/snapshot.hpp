// A copy of the whole simulation that can be put back in place: every
// record a frame reads or changes, so that after a restore the next frames
// run exactly as they did after the save. Pools hold pointers into one
// another; they are copied back to the same addresses, so the pointers stay
// right.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qx {

class SimulationSnapshot {
 public:
  // The buffer is sized and allocated here, once; save and restore only copy.
  SimulationSnapshot();

  void save();
  void restore() const;

  // Bytes copied by one save or one restore.
  static size_t size();

 private:
  std::unique_ptr<uint8_t[]> bytes_;
};

}  // namespace qx
