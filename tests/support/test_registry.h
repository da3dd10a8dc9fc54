#pragma once

#include <QObject>

#include <functional>

namespace tvltest {

using TestFactory = std::function<QObject *()>;

// Adds a QtTest class to the runner of the test executable it is linked into.
bool registerTestClass(const char *name, TestFactory factory);

} // namespace tvltest

#define TVL_TEST_CLASS(Class)                                                              \
    static const bool Class##_registered =                                                 \
        tvltest::registerTestClass(#Class, []() -> QObject * { return new Class; })
