// The project explorer on a generated project of 1000 entities with 20
// properties each: its fill (with counts and sorting) and its filter (entity
// filter, then property filter), against a QStandardItemModel shown in a
// QTreeView with the same rows, texts, icons, roles and tool tips, sorted
// alike and filtered by a recursive, case-insensitive prefix
// QSortFilterProxyModel. Medians of 5 rounds in one run; ratios printed.

#include "bench_prompter.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/project_tree/project_tree.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Together these give 20 000 properties, and 50 entities for each of the 20 namespaces. The number
// of rounds is odd, so the median is a measured value and not a choice between two middle ones.
constexpr int benchEntities = 1000;
constexpr int benchProperties = 20;
constexpr int benchNamespaces = 20;
constexpr int benchRounds = 5;
const int benchObjectRole = Qt::UserRole + 1;

// Builds the project in memory through the model classes, with nothing saved or loaded. Names and
// ids follow from the loop counters, so two runs work on the same data.
model::project_ptr generatedProject()
{
    auto project = std::make_shared<model::project>(1);
    project->setName(QStringLiteral("bench"));
    auto entities = std::make_shared<model::list_of_entity>();
    // Runs on across entities, so that no two properties share an id: entity 1 holds 1 to 20,
    // entity 2 holds 21 to 40.
    long propertyId = 1;
    for (long id = 1; id <= benchEntities; ++id) {
        auto entity = std::make_shared<model::entity>(id);
        entity->setNamespace(QStringLiteral("ns%1").arg(id % benchNamespaces));
        // Scatters the names so that sorting has work to do: ids 1, 2 and 13 give E7919, E15838
        // and E2947. 7919 shares no factor with 100000, so the 1000 names stay distinct.
        entity->setName(QStringLiteral("E%1").arg((id * 7919) % 100000));
        entity->setProject(project);
        auto properties = std::make_shared<model::list_of_property>();
        for (int p = 0; p < benchProperties; ++p, ++propertyId) {
            auto property = std::make_shared<model::property>(propertyId, p == 0);
            // The entity id at the end makes the names differ between entities, while the filter
            // text "p1_" still finds one property in each: p1_17 matches, p10_17 does not.
            property->setName(p == 0 ? QStringLiteral("id") : QStringLiteral("p%1_%2").arg(p).arg(id));
            property->getType()->setPrimitiveType(p == 0 ? QStringLiteral("long") : QStringLiteral("QString"));
            property->setEntity(entity);
            property->setOrder(p);
            properties->insert(propertyId, property);
            // The key is the same object as the first one in the list, which lets fillReference
            // recognise it by comparing pointers.
            if (p == 0)
                entity->setPropertyId(property);
        }
        entity->setListOfProperty(properties);
        entities->insert(id, entity);
    }
    project->setListOfAllEntities(entities);
    project->setListOfAllEnums(std::make_shared<model::list_of_enumeration>());
    project->setListOfAllComments(std::make_shared<model::list_of_comment>());
    return project;
}

QStandardItem *referenceNode(const QString &text, const char *icon)
{
    // The item has no owner until the caller appends it to a row or to the model, which then
    // deletes it.
    auto *item = new QStandardItem(QIcon(QString::fromLatin1(icon)), text);
    item->setEditable(false);
    return item;
}

// The explorer's rows in a standard item model, counted and sorted alike.
void fillReference(QStandardItemModel &model, const model::project_ptr &project)
{
    // Deletes the rows of the preceding round, so each fill starts from an empty model.
    model.clear();
    QStandardItem *root = referenceNode(project->getName(), ":/images/project.png");
    root->setData(QVariant::fromValue(project), benchObjectRole);
    model.appendRow(root);
    QStandardItem *group = referenceNode(QStringLiteral("All entities"), ":/images/entities_viewer.png");
    root->appendRow(group);
    QHash<QString, QStandardItem *> namespaces;
    const model::list_of_entity_ptr entities = project->getListOfAllEntities();
    for (long i = 0; i < entities->count(); ++i) {
        const model::entity_ptr entity = entities->getByPosition(i);
        // A reference into the hash: the first lookup of a namespace inserts a null pointer, and
        // the assignment below stores the new node in its place. It must not be used after another
        // insertion into the hash.
        QStandardItem *&space = namespaces[entity->getNamespace()];
        if (!space) {
            space = referenceNode(entity->getNamespace(), ":/images/namespace.png");
            space->setData(entity->getNamespace(), benchObjectRole);
            group->appendRow(space);
        }
        QStandardItem *node = referenceNode(entity->getName(), ":/images/entity.png");
        node->setData(QVariant::fromValue(entity), benchObjectRole);
        node->setToolTip(view::entity_item::buildToolTip(entity));
        const model::property_ptr key = entity->getPropertyId(true);
        const model::list_of_property_ptr properties = entity->getListOfProperty(true, true, false);
        for (long j = 0; j < properties->count(); ++j) {
            const model::property_ptr property = properties->getByPosition(j);
            const QString text = property->getName() + QStringLiteral(" : ") + property->getTypeDesc();
            QStandardItem *row = referenceNode(
                text, property == key ? ":/images/property_id.png" : ":/images/property.png");
            row->setData(QVariant::fromValue(property), benchObjectRole);
            row->setToolTip(text);
            node->appendRow(row);
        }
        // The entity is attached only once its property rows are in place, so the model, the proxy
        // and the view see one insertion per entity instead of one for each property as well.
        space->appendRow(node);
    }
    // The counts are final only after all entities are placed. The suffix becomes part of the text
    // that the group is sorted by, for example "ns1 (50)", and as text ns10 comes before ns2.
    for (QStandardItem *space : std::as_const(namespaces)) {
        space->setText(space->text() + QStringLiteral(" (") + QString::number(space->rowCount())
                       + QStringLiteral(")"));
        space->sortChildren(0);
    }
    group->sortChildren(0);
    group->setText(QStringLiteral("All entities (%1)").arg(entities->count()));
}

// Takes a copy because it sorts. The list must not be empty; of five values it returns the third
// smallest, of an even number the upper of the two middle ones.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeOnce(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Inside the timed span, so that layout and paint work which the step only posted is counted
    // too.
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1.0e6;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before the QApplication is constructed, which picks its platform then. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bench_prompter unattended;
    const model::project_ptr project = generatedProject();
    context::ctx_project::setProject(project);

    view::project_tree explorer;
    explorer.resize(300, 800);
    explorer.show();
    // Both fields are looked up by type and object name, so renaming one in the explorer calls for
    // the same change here.
    auto *entityFilter = explorer.findChild<QLineEdit *>(QStringLiteral("m_txtSearchEntity"));
    auto *propertyFilter = explorer.findChild<QLineEdit *>(QStringLiteral("m_txtSearchProperty"));

    QStandardItemModel reference;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&reference);
    // Keeps the parents of a matching row visible; without it a match would vanish along with its
    // namespace or entity.
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    QTreeView view;
    view.setModel(&proxy);
    view.resize(300, 800);
    view.show();

    std::vector<double> fillOurs, fillReferences, filterOurs, filterReferences;
    // Each round times both sides one after the other, so a slow phase of the machine tends to
    // affect both.
    for (int round = 0; round < benchRounds; ++round) {
        fillOurs.push_back(timeOnce([&] { explorer.doLoadProject(project); }));
        fillReferences.push_back(timeOnce([&] {
            // The filter step leaves "^p1_" set, so it is removed before the rows are filled
            // again.
            proxy.setFilterRegularExpression(QString());
            fillReference(reference, project);
            // Opens the project, the group and the namespaces (depths 0 to 2), which shows the
            // entities with their properties still folded.
            view.expandToDepth(2);
        }));
        filterOurs.push_back(timeOnce([&] {
            entityFilter->setText(QStringLiteral("e1"));
            explorer.doTimerFilterEntity();
            // Emptied before the second call, so that one filters by property text alone. Both
            // fields are empty again when the next round loads the project.
            entityFilter->setText(QString());
            propertyFilter->setText(QStringLiteral("p1_"));
            explorer.doTimerFilterEntity();
            propertyFilter->setText(QString());
        }));
        filterReferences.push_back(timeOnce([&] {
            // The caret limits the match to the start of the text. The expression brings its own
            // case option, which replaces the one set on the proxy, so it is needed for "e1" to
            // find E15838.
            proxy.setFilterRegularExpression(QRegularExpression(QStringLiteral("^e1"),
                                                                QRegularExpression::CaseInsensitiveOption));
            proxy.setFilterRegularExpression(QRegularExpression(QStringLiteral("^p1_"),
                                                                QRegularExpression::CaseInsensitiveOption));
        }));
    }

    // The ratios below divide one median by the other; they are not medians of the ratios of each
    // round.
    const double fill = median(fillOurs), fillReference = median(fillReferences);
    const double filter = median(filterOurs), filterReference = median(filterReferences);
    std::printf("project explorer, %d entities x %d properties, median of %d rounds (ms)\n",
                benchEntities, benchProperties, benchRounds);
    std::printf("  %-8s %12s %12s %8s %6s\n", "step", "explorer", "reference", "ratio", "goal");
    std::printf("  %-8s %12.1f %12.1f %8.2f %6s\n", "fill", fill, fillReference,
                fill / fillReference, "<= 2");
    std::printf("  %-8s %12.1f %12.1f %8.2f %6s\n", "filter", filter, filterReference,
                filter / filterReference, "<= 2");
    // The goals are only printed: the exit status is 0 whatever the ratios are.
    return 0;
}
