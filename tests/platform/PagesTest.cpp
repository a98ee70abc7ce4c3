#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Pages.h"

namespace pebblewick {
namespace {

using Block = std::vector<std::uint32_t, PageAllocator<std::uint32_t>>;

TEST(Pages, LargeBlocksOfAnySizeAreWholeClearAndApartTillTheyGoBack) {
  // Sizes about a huge page, and several of them, none a whole number of pages.
  const std::vector<std::size_t> sizes = {kHugePageBytes / 4 - 3, kHugePageBytes / 4 + 1,
                                          3 * kHugePageBytes / 4 + 1023, 2'560 * 1'601};
  for (int round = 0; round < 3; ++round) {
    std::vector<Block> blocks;
    for (const std::size_t size : sizes) {
      Block& block = blocks.emplace_back(size);
      EXPECT_TRUE(std::ranges::all_of(block, [](std::uint32_t word) { return word == 0; }));
      std::ranges::fill(block, static_cast<std::uint32_t>(size));
    }
    // Freed out of order, each leaves the others as they were, to their last word.
    blocks.erase(blocks.begin() + 1);
    for (const Block& block : blocks) {
      EXPECT_EQ(block.front(), block.size());
      EXPECT_EQ(block.back(), block.size());
    }
    Block copy = blocks.back();
    blocks.clear();
    EXPECT_TRUE(std::ranges::all_of(copy, [&](std::uint32_t word) { return word == copy.size(); }));
  }
}

}  // namespace
}  // namespace pebblewick
