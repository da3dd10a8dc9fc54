/*
 * Prepares the Qt process once, turns raw input into text and ends the run when a failed read
 * altered its target.
 */
#include "fuzz_support.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tvlfuzz {

void start(int *argc, char ***argv)
{
    // Set before anything asks for a standard path, so that test locations are used instead of the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Static, so it outlives this call; Qt keeps referring to argc and argv, which must stay valid
    // as long.
    static const std::unique_ptr<QCoreApplication> application =
        std::make_unique<QCoreApplication>(*argc, *argv);
}

QString textOf(const unsigned char *data, size_t size)
{
    // Passing the size keeps zero bytes inside the text; invalid UTF-8 becomes replacement
    // characters.
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

void requireUnchanged(const char *reader, const QByteArray &before, const QByteArray &after)
{
    if (before == after)
        return;
    // Written straight to stderr, as the handler set in start() swallows Qt messages.
    std::fprintf(stderr, "%s: a failed read changed its target\n", reader);
    std::abort();
}

} // namespace tvlfuzz

// libFuzzer calls this once before the first input.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    tvlfuzz::start(argc, argv);
    return 0;
}
