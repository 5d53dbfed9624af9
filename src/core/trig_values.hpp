// The sine and cosine of each step of the game's trig tables, as data.
#pragma once

namespace qx {

struct StepSineCosine {
  double sine, cosine;
};
extern const StepSineCosine kStepSineCosine[1024];

}  // namespace qx
