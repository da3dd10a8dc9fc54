// A C++ export template from any bytes, as a user's custom template: cut at
// its "@@" placeholders and generated for one entity of a small project (a
// key, a text property, a relationship to itself), the file written into a
// temporary folder.
#include "fuzz_support.h"

#include "cpp_builder.h"
#include "template_parser.h"

#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/project.h"
#include "core/model/registration/model_registration.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// The project "shop" in a temporary folder with the entity shop::order.
struct small_project
{
    QTemporaryDir dir;
    model::project_ptr project;
    model::entity_ptr order;

    small_project()
    {
        model::registerAllClasses();
        project = std::make_shared<model::project>();
        project->setLocation(dir.path());
        project->setName(QStringLiteral("shop"));
        context::ctx_project::setProject(project);
        order = entity_test::makeEntity(1, QStringLiteral("shop"), QStringLiteral("order"));
        entity_test::addProperty(order, entity_test::keyProperty(QStringLiteral("order_id"), 1));
        entity_test::addProperty(order, entity_test::plainProperty(QStringLiteral("label"), 2, 1));
        entity_test::addProperty(order, entity_test::relationProperty(QStringLiteral("parent"), order, 3, 2));
        auto entities = std::make_shared<model::list_of_entity>();
        entities->insert(order->getId(), order);
        project->setListOfAllEntities(entities);
        order->setProject(project);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static small_project shop;
    const auto parser = std::make_shared<tools::template_parser>(tvlfuzz::textOf(data, size));
    if (parser->getListOfText().size() != parser->getListOfAction().size()) {
        std::fprintf(stderr, "a template whose pieces and actions differ in number\n");
        std::abort();
    }
    plugin::cpp_builder builder;
    // A template may fail to become a file (a text the file system refuses);
    // only a crash or a hang is a finding.
    (void)builder.build_Generic(*shop.project, parser, QDir(shop.dir.path()).filePath(QStringLiteral("order.gen.h")),
                          shop.order.get(), nullptr);
    return 0;
}
