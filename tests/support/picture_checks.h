#pragma once

// What the picture tests share: the resource paths that sources and forms
// name, and whether a picture is drawn at all or is a one-coloured
// placeholder.

#include <QImage>
#include <QStringList>

namespace tvltest {

// The resource paths (":/x/y.png", ":app_icon/x.ico") that the .cpp, .h and
// .ui files below the source folders name; a bare picture name in quotes
// ("x.png") counts once under each of the given prefixes. Sorted, no repeats.
QStringList namedResourcePaths(const QStringList &sourceFolders, const QStringList &barePrefixes = {});

// True when some pixel of the picture is not transparent.
bool isPainted(const QImage &image);

// True when every clearly drawn pixel has the same colour (edges that only
// differ in transparency count as that colour) and they fill nearly all the
// area they span: a square or a blob, not a picture that tells one command
// from another.
bool isOneColoured(const QImage &image);

} // namespace tvltest
