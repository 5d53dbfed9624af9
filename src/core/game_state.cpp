/*
 * Defines the single game, records and options state objects.
 */
#include "core/game_state.hpp"

namespace qx {

GameState gGame;
Records gRecords;
Options gOptions;

}  // namespace qx
