#pragma once

// The builder of the C++ entity export: it walks the project and writes a
// header and a source per entity and enumeration from parsed templates.

#include <QObject>
#include <QString>

namespace plugin {

class cpp_builder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // True when the two texts are equal once everything before the end of
    // their first banner ("****/\n\n", then "#####\n\n") is left out: a file
    // that differs only in its dated banner is not rewritten.
    bool isSame(const QString &previous, const QString &generated) const;
};

} // namespace plugin
