// Times the heavy operations on generated histories and prints one line per figure:
// "name value unit", with the same work done in memory and the ratio between the two.
#include "bench/bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace tavo::bench {

namespace {
// Built on the first call rather than as a global, because Registration objects in other source
// files are constructed before main in an order the language does not fix. The multimap keeps
// figures that share an order, such as the two registered with 40.
std::multimap<int, std::pair<QString, Figure>>& figures()
{
    static std::multimap<int, std::pair<QString, Figure>> registered;
    return registered;
}
std::map<QString, ChildWork>& children()
{
    static std::map<QString, ChildWork> registered;
    return registered;
}
} // namespace

ChildRegistration::ChildRegistration(const QString& name, ChildWork work)
{
    // A name already registered keeps its first work, since emplace does not replace an entry.
    children().emplace(name, std::move(work));
}

QByteArray runChild(const QString& name, const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                QStringList{QStringLiteral("--child"), name} + arguments);
    // Waits without a time limit. A child that cannot start, crashes or exits with another code
    // than 0 gives an empty result, whatever it printed.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return {};
    return child.readAllStandardOutput();
}

Registration::Registration(int order, const QString& name, Figure figure)
{
    figures().emplace(order, std::make_pair(name, std::move(figure)));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Five values give index 2, the middle one; four also give index 2, the upper of the two
    // middle ones. The list must hold at least one value.
    return values[values.size() / 2];
}

double timeOnce(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

void printFigure(const QString& name, double seconds, double memorySeconds, const QString& note)
{
    std::printf("%s %.3f s memory %.4f s ratio %.1f%s\n", qPrintable(name), seconds, memorySeconds,
                memorySeconds > 0 ? seconds / memorySeconds : 0.0,
                note.isEmpty() ? "" : qPrintable(" (" + note + ")"));
    std::fflush(stdout);
}

void printLine(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace tavo::bench

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform when constructed; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Handled before the figures, so a child runs only its own work. An unknown name exits with 2,
    // which runChild turns into an empty result.
    if (arguments.size() > 2 && arguments[1] == QLatin1String("--child")) {
        const auto child = tavo::bench::children().find(arguments[2]);
        return child == tavo::bench::children().end() ? 2 : child->second(arguments.mid(3));
    }
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    for (const auto& [order, figure] : tavo::bench::figures()) {
        if (only.isEmpty() || figure.first.contains(only))
            figure.second();
    }
    return 0;
}
