#pragma once

#include "line_sort.h"
#include "obstacle_index.h"
#include "search_workers.h"
#include "sight_graph.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Avoid {

// A connector, a place a shape left, and the cost its route through that place must stay
// below to be worth a search.
struct ThroughPlaceQuestion {
    Point source;
    Point target;
    // The obstacles that hold its ends.
    const std::vector<std::size_t> *exempt;
    const Box *place;
    double bound;
};

// Other work that the threads share with the questions: at least `workerCount` threads run,
// and each calls `work` once with its worker number, half of them before they take a
// question and the others when they find no question left.
struct WorkAlongside {
    std::size_t workerCount = 0;
    std::function<void(std::size_t)> work;
};

// Tells whether a route through a place a shape left may cost less than a bound, length
// plus the penalty per bend. Every point of such a route lies near the bounds of the place
// and one end, so the search looks there only: over the lines of sight of the obstacles
// there, it drops every state whose cost with the least rest through the place reaches the
// bound. The routes of few bends are listed first (few_bend_routes.h), and the fewest bends
// from each end to the place counted, so that the search looks only for routes of more
// bends, which stay closer. A "no" is sure: every route through the place costs at least
// the bound; a "yes" asks for a search of the connector. Questions are answered on the
// workers given: a thread takes a search that the cheap tests left open, the one over the
// most obstacles first, before it tests the next question, so that long searches start
// early and no thread is left with one at the end. Buffers are kept between runs.
class ThroughPlaceCheck {
public:
    std::vector<bool> mayBeCheaper(SearchWorkers &workers, const ObstacleIndex &index,
                                   const std::vector<ThroughPlaceQuestion> &questions,
                                   const WorkAlongside &alongside = {});

private:
    struct OpenEntry {
        double cost;
        std::uint32_t state;
    };
    struct Record {
        double cost;
        std::uint32_t search;
    };
    enum class Answer : char { No, Yes, NeedsSearch };
    // A question the cheap tests left open: the two regions its routes keep to, and the
    // obstacles that meet them.
    struct OpenQuestion {
        Box regions[2];
        std::vector<std::size_t> near;
    };
    // One thread's buffers.
    struct Checker {
        Answer answerCheaply(const ObstacleIndex &index, const ThroughPlaceQuestion &question, OpenQuestion &open);
        static bool regionsBelow(const ThroughPlaceQuestion &question, double least, Box *regions);
        bool answerBySearch(const ObstacleIndex &index, const ThroughPlaceQuestion &question, const OpenQuestion &open);
        void buildGraph(const ObstacleIndex &index, const ThroughPlaceQuestion &question, const OpenQuestion &open);
        bool reachesBelow(const ThroughPlaceQuestion &question);

        // The obstacles of the area that the route may not cross.
        std::vector<Box> blocking;
        std::vector<Box> walls;
        std::vector<double> xs;
        std::vector<double> ys;
        LineSort lines;
        SightGraph graph;
        std::vector<Record> records;
        std::uint32_t search = 0;
        std::vector<std::vector<OpenEntry>> buckets;
        std::vector<std::uint16_t> bendsToTarget;
        std::vector<std::uint32_t> chainQueue;
    };

    static std::vector<std::size_t> widestRegionsFirst(const std::vector<ThroughPlaceQuestion> &questions);

    std::vector<Checker> m_checkers;
};

} // namespace Avoid
