// A command line from any bytes, one argument per line: the launcher's
// refusal and batch test, and every reading of one argument (key and value,
// the logged form, a yes/no value, a font).
#include "fuzz_support.h"

#include "core/tools/app_arguments.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    using tools::app_arguments;
    QStringList arguments = tvlfuzz::textOf(data, size).split(QLatin1Char('\n'));
    arguments.prepend(QStringLiteral("Tavrelo"));
    const QString refusal = app_arguments::refusal(arguments);
    // A run the launcher lets through without a window never lacks its project.
    if (refusal.isEmpty() && app_arguments::isBatchRun(arguments) && arguments.size() < 2) {
        std::fprintf(stderr, "a batch run without any argument\n");
        std::abort();
    }
    for (const QString &argument : std::as_const(arguments)) {
        QString key;
        QString value;
        if (app_arguments::split(argument, key, value)) {
            bool flag = false;
            app_arguments::readFlag(key, {value}, flag);
            app_arguments::readFont(value);
        }
        const QString logged = app_arguments::toLogText(argument);
        const qsizetype equal = argument.indexOf(QLatin1Char('='));
        const QString name = argument.left(equal);
        if (equal > 0 && name.contains(QLatin1String("password"), Qt::CaseInsensitive)
            && logged != name + QStringLiteral("=********")) {
            std::fprintf(stderr, "a password value reached the log\n");
            std::abort();
        }
    }
    return 0;
}
