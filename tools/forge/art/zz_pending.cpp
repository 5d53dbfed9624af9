#include "art/catalogue.hpp"
namespace forge::art {
void addStage1Art(Catalogue&) {}
void addStage2Art(Catalogue&) {}
void addEffectArt(Catalogue&) {}
void addMarkArt(Catalogue&) {}
void addChipArt(Catalogue&) {}
void addFontArt(Catalogue&) {}
void addScreenArt(Catalogue&) {}
}
