/*
 * Keeps rectangle indices and sub-groups in the order they were added.
 */
#include "diagram_layout/cluster.h"

namespace cola {

Cluster::~Cluster()
{
    // Each delete recurses, so a child must have only one parent.
    for (Cluster *cluster : m_clusters)
        delete cluster;
}

void Cluster::addChildNode(unsigned index) { m_nodes.push_back(index); }

void Cluster::addChildCluster(Cluster *cluster) { m_clusters.push_back(cluster); }

const std::vector<unsigned> &Cluster::nodes() const { return m_nodes; }

const std::vector<Cluster *> &Cluster::clusters() const { return m_clusters; }

} // namespace cola
