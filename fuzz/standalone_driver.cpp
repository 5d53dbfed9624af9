// Runs a fuzz target without libFuzzer: every seed of its corpus, then a
// fixed number of mutations of them from a fixed seed, so the same inputs
// run on every machine. The sanitizer build runs these as tests; the long
// coverage-guided runs use the clang build (see the README).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

uint32_t gState = 1;
uint32_t next() {
  gState = gState * 214013u + 2531011u;
  return gState >> 8;
}

std::vector<uint8_t> mutate(std::vector<uint8_t> in) {
  const int edits = 1 + static_cast<int>(next() % 8);
  for (int i = 0; i < edits; ++i) {
    switch (next() % 5) {
      case 0:
        if (!in.empty()) in[next() % in.size()] ^= static_cast<uint8_t>(1u << (next() % 8));
        break;
      case 1:
        if (!in.empty()) in[next() % in.size()] = static_cast<uint8_t>(next());
        break;
      case 2:
        in.insert(in.begin() + static_cast<long>(in.empty() ? 0 : next() % (in.size() + 1)),
                  static_cast<uint8_t>(next()));
        break;
      case 3:
        if (!in.empty()) in.erase(in.begin() + static_cast<long>(next() % in.size()));
        break;
      default: {
        static const uint8_t kEdges[] = {0, 1, 0x7F, 0x80, 0xFF, '-', '9', ' ', '\n'};
        if (!in.empty()) in[next() % in.size()] = kEdges[next() % sizeof kEdges];
        break;
      }
    }
  }
  return in;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR [MUTATIONS]\n", argv[0]);
    return 2;
  }
  const long mutations = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
  std::vector<std::vector<uint8_t>> seeds;
  std::error_code ec;
  std::vector<std::filesystem::path> names;
  for (const auto& e : std::filesystem::directory_iterator(argv[1], ec)) names.push_back(e.path());
  std::sort(names.begin(), names.end());
  for (const auto& p : names) {
    std::ifstream in(p, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (seeds.empty()) {
    std::fprintf(stderr, "no seeds in %s\n", argv[1]);
    return 2;
  }
  for (const auto& s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());
  for (long i = 0; i < mutations; ++i) {
    const std::vector<uint8_t> m = mutate(seeds[next() % seeds.size()]);
    LLVMFuzzerTestOneInput(m.data(), m.size());
  }
  std::printf("%zu seeds and %ld mutations ran clean\n", seeds.size(), mutations);
  return 0;
}
