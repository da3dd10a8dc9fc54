#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QObject>

namespace kz {

// The object that the script engine publishes to user scripts as the global
// "api". It offers them no operation: nothing in the program needs one, and
// an empty object gives a script no way around its file and directory objects.
class KZERON_EXPORT KzRestApi : public QObject
{
    Q_OBJECT

public:
    explicit KzRestApi(QObject *parent = nullptr);
    ~KzRestApi() override;
};

} // namespace kz
