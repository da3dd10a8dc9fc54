#pragma once

// What every fuzz target shares: a Qt application object, debug lines kept
// quiet (each refused input logs one), and the abort that reports a failed
// read which changed its target.

#include <QByteArray>
#include <QString>

namespace tvlfuzz {

// Called once before the first input (LLVMFuzzerInitialize, which this
// library defines for every target, and the seed writer).
void start(int *argc, char ***argv);

// The input as the text a reader is given.
QString textOf(const unsigned char *data, size_t size);

// Aborts unless `after` equals `before`: a read that failed must leave its
// target as it was.
void requireUnchanged(const char *reader, const QByteArray &before, const QByteArray &after);

} // namespace tvlfuzz
