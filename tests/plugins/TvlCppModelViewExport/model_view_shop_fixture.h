#pragma once

// The services tests' "shop" project for the model/view export: Draft, left
// out of the services, is also left out of the models through
// "CPP_MODEL_VIEW_EXPORT" "false". Its entity and services trees are
// exported first (the services export's settings rows stored, so kind 2
// reads them), and the model/view folder "model_view" is their sibling in
// the same temporary root.

#include "cpp_model_view_export.h"
#include "services_shop_fixture.h"

#include "core/mapping/support/kz_bool.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace model_view_test {

// A custom model class template, header and source, that uses every name of
// the template language; the names that only project files use sit in a
// comment.
QString everyNameHeader();
QString everyNameSource();

// The keys of the shop's entities that get a model, in project order, and
// the same with "::" as "_".
QStringList shopModelKeys();
QStringList shopModelFlatKeys();

// Every file below the folder, its banner dates and the canonical form of
// `root` masked ("<date>", "<root>").
QMap<QString, QByteArray> maskedTree(const QString &dir, const QString &root);
// The golden files of one case ("kind0", ...), relative path to bytes. The
// custom kind's folder holds only the entities' model pairs: its other
// files are the built-in kind's.
QMap<QString, QByteArray> goldenTree(const QString &name);

class shop_setup
{
public:
    shop_setup();

    QString root() const { return shop.root(); }
    QString modelViewDir() const;
    model::project &project() const;

    // Exports the entity tree and the services tree; the first failure.
    kz_bool exportEntitiesAndServices();

    services_test::shop_fixture shop;
    plugin::cpp_model_view_export modelView;
};

} // namespace model_view_test
