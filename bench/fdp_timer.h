#pragma once

#include "generated_diagram.h"

#include <QString>

// Writes the diagram as a Graphviz graph (boxes at their size, one cluster per namespace)
// into `directory`, runs fdp on it as a process and returns its wall time in milliseconds,
// or a negative value when fdp could not run.
double timeFdp(const layouttest::GeneratedDiagram &diagram, const QString &directory);
