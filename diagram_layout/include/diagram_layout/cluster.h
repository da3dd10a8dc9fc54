#pragma once

#include <vector>

namespace cola {

// A group of rectangles (by index) and of sub-groups that the layout keeps together and
// apart from its sibling groups. A cluster owns its child clusters.
class Cluster {
public:
    Cluster() = default;
    virtual ~Cluster();
    Cluster(const Cluster &) = delete;
    Cluster &operator=(const Cluster &) = delete;

    void addChildNode(unsigned index);
    void addChildCluster(Cluster *cluster);

    const std::vector<unsigned> &nodes() const;
    const std::vector<Cluster *> &clusters() const;

private:
    std::vector<unsigned> m_nodes;
    std::vector<Cluster *> m_clusters;
};

// Top of the hierarchy: its nodes are laid out as loose rectangles beside its clusters.
class RootCluster : public Cluster {
};

// A cluster drawn as a rectangle around its members.
class RectangularCluster : public Cluster {
};

} // namespace cola
