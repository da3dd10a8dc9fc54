#pragma once

// Programs run side by side, each to its end: the compiler's syntax checks
// and Qt's code generators over the generated trees.

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace services_test {

struct compile_job
{
    QString label;
    QString program;
    QStringList arguments;
    QString workingDir;
    // When set, the file that the program writes must hold this text.
    QString outputFile;
    QString expectedOutput;
};

// "-I" options of the generated trees' checks: the declarations of the
// outside service and model-view modules (one test folder), the mapping
// library's SDK headers, then Qt's header folders.
QStringList generatedTreeIncludes();

// Runs every job, as many at once as the machine has cores; the result
// maps each label to what went wrong (the program's output, its status),
// empty when the job succeeded.
QMap<QString, QString> runJobs(const std::vector<compile_job> &jobs);

} // namespace services_test
