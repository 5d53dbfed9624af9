// Difficulty balance and rank.
#pragma once

namespace qx {

// Reads "data/balance.txt" over the built-in table; a missing or damaged
// file keeps the defaults.
void loadBalanceFile();

}  // namespace qx
