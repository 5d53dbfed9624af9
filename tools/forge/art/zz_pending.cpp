/*
 * Defines five art hooks that each take a catalogue and leave it unchanged.
 */
#include "art/catalogue.hpp"
namespace forge::art {
void addEffectArt(Catalogue&) {}
void addMarkArt(Catalogue&) {}
void addChipArt(Catalogue&) {}
void addFontArt(Catalogue&) {}
void addScreenArt(Catalogue&) {}
}
