// Lets one test program run several test classes: each class registers itself with TAVO_TEST,
// and the program's main runs them all.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace tavo::testing {

using Factory = std::function<QObject*()>;

inline std::vector<Factory>& registry()
{
    static std::vector<Factory> factories;
    return factories;
}

template <typename T>
struct Registration {
    Registration() { registry().push_back([] { return new T; }); }
};

// Runs every registered class with the program's arguments; returns the number of failed classes.
int runAll(int argc, char** argv);

} // namespace tavo::testing

#define TAVO_TEST(Class) static const tavo::testing::Registration<Class> registration##Class;
