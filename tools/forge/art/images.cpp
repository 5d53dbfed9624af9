/*
 * Stubs: buildImages reports success and drawGallery reports failure, doing no work.
 */
#include "forge.hpp"

namespace forge {
bool buildImages(const std::string&) { return true; }
int drawGallery(const std::string&, const std::string&) { return 1; }
}  // namespace forge
