// The pieces that every figure of tavo-bench shares: runs, the median, the printed line, and the
// registration of each figure's file.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tavo::bench {

constexpr int runs = 5;

double median(std::vector<double> values);

// Seconds taken by one call.
double timeOnce(const std::function<void()>& work);

// "name 0.123 s memory 0.0456 s ratio 2.7 (note)": a database figure beside the same work done
// in memory.
void printFigure(const QString& name, double seconds, double memorySeconds,
                 const QString& note = {});

// A line of its own form, for figures that are not database times.
void printLine(const QString& line);

using Figure = std::function<void()>;

struct Registration {
    // Figures run by increasing order; tavo-bench <word> runs only those whose name holds it.
    Registration(int order, const QString& name, Figure figure);
};

// A piece of work that tavo-bench runs in a process of its own, started as
// "tavo-bench --child <name> <arguments...>", for figures of the whole process such as its
// memory. Returns the exit code.
using ChildWork = std::function<int(const QStringList& arguments)>;

struct ChildRegistration {
    ChildRegistration(const QString& name, ChildWork work);
};

// Runs a registered child's work in a new process of tavo-bench; returns what it printed on its
// standard output, or an empty text when it failed.
QByteArray runChild(const QString& name, const QStringList& arguments);

} // namespace tavo::bench

#define TAVO_BENCH_JOIN2(a, b) a##b
#define TAVO_BENCH_JOIN(a, b) TAVO_BENCH_JOIN2(a, b)
// TAVO_BENCH(order, "name", [] { ... })
#define TAVO_BENCH(order, name, figure)                                                            \
    static const tavo::bench::Registration TAVO_BENCH_JOIN(benchFigure, __LINE__)(order, name,     \
                                                                                  figure);
