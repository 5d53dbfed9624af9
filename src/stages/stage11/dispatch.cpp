// Who is who in the ending: one row per kind and part kind 24 to 34,
// naming the one procedure of its file.
#include "stages/stage11/stage11.hpp"

namespace qx::stage11 {

const StageCast kCast = {
    {
        updateStaffRoll,        // 24: the staff roll and the darkening sheet (staff_roll.cpp)
        updatePlanetOrFleet,    // 25: the planet (cell 0) and the fleet far below (far_scene.cpp)
        updateCarrier,          // 26: the carrier that takes the ship aboard (carrier.cpp)
        updateBombingBlast,     // 27: a distant bombing blast (far_scene.cpp)
    },
    {
        updateCarrierEngine,    // 24: the carrier's two engines (carrier.cpp)
    },
};

const SoundList kSounds = {nullptr, 0};

}  // namespace qx::stage11
