#include "combat/balance.hpp"

namespace qx {

// The balance table arrives with the enemies that read it.
void loadBalanceFile() {}

}  // namespace qx
