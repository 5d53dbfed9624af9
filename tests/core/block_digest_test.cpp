#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/block_digest.hpp"
#include "core/digest.hpp"

namespace qx {
namespace {

constexpr size_t kBlock = 1500;

uint64_t byteByByte(uint64_t start, const uint8_t* data) {
  Digest d(start);
  d.bytes(data, kBlock);
  return d.result();
}

uint64_t throughCache(BlockDigest<kBlock>& cache, uint64_t start, const uint8_t* data) {
  Digest d(start);
  cache.feed(d, data);
  return d.result();
}

// Start values: every low byte under a few different high parts, the same
// low byte twice in a row (the remembered entry is used), and the hash's
// own starting value.
template <typename Check>
void forManyStarts(Check check) {
  const uint64_t highs[] = {0, 0xFFFFFFFFFFFFFF00ull, 0x0123456789ABCD00ull};
  for (uint64_t high : highs)
    for (uint64_t low = 0; low < 256; ++low) check(high | low);
  check(Digest::kStart);
  check(Digest::kStart);
}

struct BlockCase {
  const char* name;
  void (*fill)(uint8_t* block);
};

const BlockCase kBlocks[] = {
    {"zeros", [](uint8_t* b) { std::memset(b, 0, kBlock); }},
    {"all byte values", [](uint8_t* b) {
       for (size_t i = 0; i < kBlock; ++i) b[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
     }},
    {"sparse codes among zeros", [](uint8_t* b) {
       std::memset(b, 0, kBlock);
       b[0] = 18, b[333] = 64, b[kBlock / 2] = 0xFF, b[kBlock - 1] = 45;
     }},
    {"ones", [](uint8_t* b) { std::memset(b, 0xFF, kBlock); }},
};

TEST(BlockDigestTest, FeedsTheSameValueAsTheByteLoopFromAnyStart) {
  for (const BlockCase& c : kBlocks) {
    SCOPED_TRACE(c.name);
    uint8_t block[kBlock];
    c.fill(block);
    BlockDigest<kBlock> cache;
    forManyStarts([&](uint64_t start) {
      ASSERT_EQ(throughCache(cache, start, block), byteByByte(start, block));
    });
  }
}

// Whoever changes the block, and wherever, the next feed hashes the bytes
// as they are now, not as they were when the entries were remembered.
TEST(BlockDigestTest, FollowsEveryChangeOfTheBlock) {
  const size_t places[] = {0, 1, kBlock / 2, kBlock - 2, kBlock - 1};
  uint8_t block[kBlock];
  kBlocks[1].fill(block);
  BlockDigest<kBlock> cache;
  const uint64_t start = Digest::kStart;
  forManyStarts([&](uint64_t s) { throughCache(cache, s, block); });  // every entry remembered
  const uint64_t before = throughCache(cache, start, block);
  for (size_t at : places) {
    SCOPED_TRACE(at);
    const uint8_t old = block[at];
    block[at] = static_cast<uint8_t>(old + 1);
    const uint64_t changed = throughCache(cache, start, block);
    EXPECT_NE(changed, before);
    EXPECT_EQ(changed, byteByByte(start, block));
    forManyStarts([&](uint64_t s) {
      ASSERT_EQ(throughCache(cache, s, block), byteByByte(s, block));
    });
    block[at] = old;
    EXPECT_EQ(throughCache(cache, start, block), before);
  }
}

// One cache fed two different blocks in turn (the same grid before and
// after a restore) never answers for the other one.
TEST(BlockDigestTest, TwoBlocksInTurnEachGetTheirOwnValue) {
  uint8_t a[kBlock], b[kBlock];
  kBlocks[1].fill(a);
  kBlocks[2].fill(b);
  BlockDigest<kBlock> cache;
  for (int round = 0; round < 3; ++round)
    for (uint64_t low = 0; low < 256; low += 17) {
      ASSERT_EQ(throughCache(cache, low, a), byteByByte(low, a));
      ASSERT_EQ(throughCache(cache, low, b), byteByByte(low, b));
    }
}

}  // namespace
}  // namespace qx
