// Contents of the pack's two text files, shared by the forge and its tests.
#pragma once

#include <string>

namespace forge {

std::string balanceText();  // "data/balance.txt": 35 lines, the default table
std::string staffText();    // "data/end/staff.txt": the ending's staff roll

}  // namespace forge
