#pragma once

#include <cstdint>
#include <vector>

namespace server {

// A set of keys that knows each one's position in their order, which a database index can tell only by counting.
// The keys lie in short sorted blocks, so an operation touches one block and the sizes of the others.
class RankIndex {
public:
    using Key = std::int64_t;

    void Insert(Key key);  // It must not be in the set.
    void Erase(Key key);   // It must be in the set.

    int Size() const { return size_; }
    int PositionOf(Key key) const;  // From 0. It must be in the set.
    Key At(int position) const;     // It must be below Size().

private:
    using Block = std::vector<Key>;

    std::size_t BlockFor(Key key) const;

    std::vector<Block> blocks_;  // None is empty.
    int size_ = 0;
};

}  // namespace server
