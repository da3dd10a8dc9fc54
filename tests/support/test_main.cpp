// Runner shared by every test executable: runs all registered QtTest classes
// in the order of their names (after --reverse, the other way round), or
// only the one named after --only (how ctest runs each class on its own).
#include "support/end_of_class.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

#if TVL_TEST_APPLICATION == 2
#include <QApplication>
#endif

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

std::map<std::string, tvltest::TestFactory> &registry()
{
    static std::map<std::string, tvltest::TestFactory> classes;
    return classes;
}

} // namespace

bool tvltest::registerTestClass(const char *name, TestFactory factory)
{
    registry().emplace(name, std::move(factory));
    return true;
}

int main(int argc, char **argv)
{
    qputenv("TZ", "UTC");
    // QtTest's own hang guard for one test function (5 minutes unless set):
    // long enough for the longest function, which builds generated projects,
    // on a busy machine, also when the whole executable runs outside ctest.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1800000");
    QStandardPaths::setTestModeEnabled(true);

    std::string only;
    bool reverse = false;
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            only = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--reverse") == 0) {
            reverse = true;
            continue;
        }
        args.push_back(argv[i]);
    }
    int qtArgc = static_cast<int>(args.size());
#if TVL_TEST_APPLICATION != 0
    // The options are QtTest's: the application sees the program name alone,
    // as the code under test reads the command line (the window takes a bare
    // argument for a project to load).
    int appArgc = 1;
#endif
#if TVL_TEST_APPLICATION == 1
    QCoreApplication app(appArgc, args.data());
#elif TVL_TEST_APPLICATION == 2
    QApplication app(appArgc, args.data());
#endif

    if (!only.empty() && registry().find(only) == registry().end()) {
        qCritical("No test class named '%s'", only.c_str());
        return 2;
    }

    std::vector<std::pair<std::string, tvltest::TestFactory>> classes(registry().begin(), registry().end());
    if (reverse)
        std::reverse(classes.begin(), classes.end());
    int failures = 0;
    for (const auto &[name, factory] : classes) {
        if (!only.empty() && name != only)
            continue;
        {
            std::unique_ptr<QObject> test(factory());
            failures += QTest::qExec(test.get(), qtArgc, args.data());
        }
        tvltest::runEndOfClassReleases();
    }
    return failures == 0 ? 0 : 1;
}
