// What the warship's tests and pieces share: its upper-list layout and the
// figures of its run.
#pragma once

#include <cstdint>

namespace qx::stage04 {

constexpr int16_t kWarshipCore = 0;
constexpr int16_t kWarshipSectionFirst = 1, kWarshipSectionLast = 4;
constexpr int16_t kWarshipGunFirst = 5, kWarshipGunLast = 20;

constexpr int32_t kWarshipStayFrames = 7200;  // aux32b counts up to it
constexpr double kWarshipPassedX = -370;
constexpr double kWarshipHoldX = 56;
constexpr int32_t kWarshipDriftAfter = 120;
constexpr double kWarshipLeaveScroll = -2, kWarshipFastScroll = -8;

// aux16a: what it is doing.
enum WarshipMode : int16_t { kWarshipSteaming = 0, kWarshipLeaving = 1, kWarshipSunk = 2 };
// aux16b: 1 once it has passed kWarshipPassedX (sound 40 requested).
constexpr int16_t kWarshipPassed = 1;

}  // namespace qx::stage04
