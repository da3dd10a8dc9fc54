#pragma once

// The shop's whole services tree and sample server as the golden and the
// compile tests make them: one run of the builder, built-in or test
// template, with the server and the relative mapping-library path on, and
// the trees read back with banner dates and the temporary root masked.

#include "cpp_services_export.h"
#include "services_shop_fixture.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace services_test {

// Exports the shop into `servicesDir` (the fixture's services folder when
// empty) with that template kind; kind 1 takes the test template. The
// run's messages, in order, go to `messages` when given.
kz_bool exportShop(shop_fixture &shop, plugin::cpp_services_template::enum_template kind,
                   const QString &servicesDir = QString(), QStringList *messages = nullptr);

// The fixture's services and server trees, keyed "services/..." and
// "server/...", dates and root masked; pictures left out (copied bytes,
// checked by the server's own test).
QMap<QString, QByteArray> writtenTrees(const shop_fixture &shop);

// The golden trees of that kind. Only the entities' services pairs depend
// on the template kind: the golden folder of a custom kind holds those
// pairs, every other file (and the sample server) is the built-in kind's.
QMap<QString, QByteArray> goldenTrees(plugin::cpp_services_template::enum_template kind);

} // namespace services_test
