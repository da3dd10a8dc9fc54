#pragma once

#include "layout_item.h"

namespace cola {

// The factor by which to scale the item centres up about their mean, when the items crowd,
// for the items kept apart to cover about a fixed share of a disc around that mean: the
// arrangement keeps its shape and the overlaps left are local. 1 when they do not crowd,
// and unless both axes may move.
double spreadScale(const std::vector<LayoutItem> &items, Axes axes);
// Scales the item centres about their mean by the factor.
void scaleAboutMean(std::vector<LayoutItem> &items, double scale);

// Moves items that are kept apart until no two of them overlap, pushing each overlapping
// pair apart, first along the line through their centres and then along the axis of least
// overlap; a final sweep guarantees the result.
void removeOverlaps(std::vector<LayoutItem> &items, Axes axes);

// Removes the overlaps that one moved or grown item brings about: nearest first, every
// other item kept apart steps off the items settled before it (the moved one first) the
// shortest way, or if squeezed between them, moves straight away from the moved item.
// Items that overlap nothing settled stay where they are.
void pushAwayFrom(std::vector<LayoutItem> &items, std::size_t source, Axes axes);

// Whether one item overlaps another, as removeOverlaps counts overlaps.
bool overlapsAnother(const std::vector<LayoutItem> &items, std::size_t item);

} // namespace cola
