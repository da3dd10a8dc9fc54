// The JSON import's file reader from any bytes: the file is read into a new
// project; a read that fails says why.
#include "fuzz_support.h"

#include "json_import_read.h"

#include "core/model/project/project.h"
#include "core/model/registration/model_registration.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static const bool registered = (model::registerAllClasses(), true);
    static QTemporaryDir dir;
    (void)registered;
    const QString path = dir.filePath(QStringLiteral("import.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        return 0;
    file.close();
    model::project project;
    project.setListOfAllEntities(std::make_shared<model::list_of_entity>());
    const kz_bool read = plugin::json_import_read::readProject(path, project);
    if (!read.getValue() && read.getDescription().isEmpty()) {
        std::fprintf(stderr, "a failed JSON import read without a message\n");
        std::abort();
    }
    project.terminate();
    return 0;
}
