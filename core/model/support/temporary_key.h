#pragma once

// Objects that are not stored yet have id 0, so a collection keyed by id
// holds them under a temporary key: the negated position the caller gives.
// Stored ids start at 1, so a temporary key never meets one. Each list
// counts its positions its own way (a grid row, a place after the stored
// entries, one past an index), which is why the position is the caller's.

namespace model {

constexpr long temporaryKey(long position)
{
    return -position;
}

} // namespace model
