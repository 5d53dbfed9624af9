// forge::buildImages: renders the whole picture catalogue into the pack.
#include <cstdio>
#include <set>

#include "art/catalogue.hpp"
#include "forge.hpp"

namespace forge {

// Builds the whole catalogue, then renders and writes each entry under outRoot in order. A
// repeated path is reported and skipped, and a failed write is reported without stopping the loop.
// Returns false if either happened.
bool buildImages(const std::string& outRoot) {
  art::Catalogue cat = art::buildCatalogue();
  std::set<std::string> seen;
  bool ok = true;
  for (const art::ArtEntry& e : cat) {
    if (!seen.insert(e.path).second) {
      std::fprintf(stderr, "quillex-forge: picture listed twice: %s\n", e.path.c_str());
      ok = false;
      continue;
    }
    art::Image img = art::renderEntry(e);
    if (!art::writeEntry(e, img, outRoot)) {
      std::fprintf(stderr, "quillex-forge: cannot write %s/%s\n", outRoot.c_str(), e.path.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace forge
