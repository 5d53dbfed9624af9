// quillex-forge build CONTENT_SRC OUT_ROOT   make the whole content pack
// quillex-forge dump FILE.fmf                print a map as text
// quillex-forge compile STAGE_DIR OUT_DIR    compile one stage source
// quillex-forge preview STAGE_DIR OUT.png    draw a compiled stage with its marks
// quillex-forge gallery CONTENT_ROOT OUT.png [FILTER]
//                                            draw every image on one sheet
#include <cstdio>
#include <cstring>
#include <string>

#include "forge.hpp"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: quillex-forge build CONTENT_SRC OUT_ROOT\n"
               "       quillex-forge dump FILE.fmf\n"
               "       quillex-forge compile STAGE_DIR OUT_DIR\n"
               "       quillex-forge preview STAGE_DIR OUT.png\n"
               "       quillex-forge gallery CONTENT_ROOT OUT.png [FILTER]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string cmd = argv[1];
  if (cmd == "build" && argc == 4) {
    std::string src = argv[2], out = argv[3];
    bool ok = forge::buildImages(out) && forge::buildSounds(out) && forge::buildMusic(out) &&
              forge::buildTexts(out) && forge::buildMaps(src + "/stages", out);
    return ok ? 0 : 1;
  }
  if (cmd == "dump" && argc == 3) return forge::dumpMap(argv[2]);
  if (cmd == "compile" && argc == 4) return forge::compileStage(argv[2], argv[3]);
  if (cmd == "preview" && argc == 4) return forge::previewStage(argv[2], argv[3]);
  if (cmd == "gallery" && argc == 4) return forge::drawGallery(argv[2], argv[3]);
  if (cmd == "gallery" && argc == 5) return forge::drawGalleryFiltered(argv[2], argv[3], argv[4]);
  return usage();
}
