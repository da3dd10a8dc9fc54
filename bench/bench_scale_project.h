#pragma once

// The large project files of the diagram and scale benchmarks, made through
// the model: entities of a key and plain properties in ten namespaces
// ("ns0" to "ns9"), many-to-one relationships (each save makes its inverse),
// and, when asked, a saved box row per entity on a grid of 40 columns whose
// boxes do not overlap.

#include <QString>

struct bench_scale_shape
{
    // How the entities link: about 1.5 relationships per entity spread over
    // the project (to the next one, and from every second one to the 37th
    // after it), a chain (each to the one before), or pairs (each to its
    // neighbour, so that no chain is longer than two).
    enum links { spread, chain, pairs };

    int entities = 1000;
    int properties = 20;
    links linked = spread;
    bool positions = true;
};

// The box position of the i-th entity on the grid.
double benchGridX(int index);
double benchGridY(int index);

// Makes the project file `name`.tvl in `folder` and returns its path; the
// project context is left empty. Ends the run with status 1 on failure.
QString benchMakeScaleProject(const QString &folder, const QString &name, const bench_scale_shape &shape);
