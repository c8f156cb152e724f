/*
 * Keeps keys in a list of sorted blocks, where each block's keys all lie below those of the next.
 * Every lookup first finds the block by its last key and then searches inside it. Positions are
 * counted by adding up the sizes of the blocks in front.
 */
#include "server/storage/rank_index.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kMaxBlockSize = 2048;  // With a million keys, there are about as many blocks as keys in one.

}  // namespace

void RankIndex::Insert(Key key) {
    ++size_;
    if (blocks_.empty()) {
        blocks_.push_back({key});
        return;
    }
    // BlockFor needs at least one block, so the empty set is handled above.
    const auto block = blocks_.begin() + BlockFor(key);
    block->insert(std::ranges::lower_bound(*block, key), key);
    if (block->size() < kMaxBlockSize) return;

    // Copied out before the resize cuts it off. A block that reaches 2048 keys becomes two of
    // 1024.
    Block upperHalf(block->begin() + kMaxBlockSize / 2, block->end());
    block->resize(kMaxBlockSize / 2);
    blocks_.insert(block + 1, std::move(upperHalf));
}

void RankIndex::Erase(Key key) {
    --size_;
    const auto block = blocks_.begin() + BlockFor(key);
    block->erase(std::ranges::lower_bound(*block, key));
    // An empty block has no last key for BlockFor to compare.
    if (block->empty()) blocks_.erase(block);
}

int RankIndex::PositionOf(Key key) const {
    const std::size_t home = BlockFor(key);
    std::size_t position = std::ranges::lower_bound(blocks_[home], key) - blocks_[home].begin();
    for (std::size_t block = 0; block < home; ++block) position += blocks_[block].size();
    return static_cast<int>(position);
}

RankIndex::Key RankIndex::At(int position) const {
    std::size_t offset = position;
    auto block = blocks_.begin();
    // With blocks of 1024 and 1500 keys, position 1100 leaves 1100 - 1024 = 76, an index in the
    // second block. PositionOf adds the 1024 back.
    for (; offset >= block->size(); ++block) offset -= block->size();
    return (*block)[offset];
}

// The last block also takes the keys beyond its end.
std::size_t RankIndex::BlockFor(Key key) const {
    const auto endsBefore = [key](const Block& block) { return block.back() < key; };
    return std::partition_point(blocks_.begin(), blocks_.end() - 1, endsBefore) - blocks_.begin();
}

}  // namespace server
