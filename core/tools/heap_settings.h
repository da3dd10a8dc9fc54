#pragma once

// How the process's heap keeps the blocks it is given back.

namespace tools {

// The window frees a whole project (its diagram, tree and model) and then
// reads the next one (an undo, a redo, a reload). glibc keeps freed small
// blocks apart in its fast bins and merges all of them at a later large free
// or request, which made the reading after such a free do about twice the
// heap work of a first reading. Without fast bins a freed block is merged
// with its free neighbours when it is freed. Nothing happens where the C
// library is not glibc.
void mergeFreedBlocksAtOnce();

} // namespace tools
