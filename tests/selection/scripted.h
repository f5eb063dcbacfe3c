// A random source that gives the values a test wrote down, in order, and counts what it gave.
#pragma once

#include "selection/randomreal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace tavo::testing {

// The value that draws main number n: floor(u x 49 + 1) = n, where rounding would give n + 1.
inline float mainValue(int n)
{
    return float((n - 0.5) / 49.0);
}
inline float chanceValue(int n)
{
    return float((n - 0.5) / 10.0);
}

class ScriptedSource {
public:
    ScriptedSource() = default;
    explicit ScriptedSource(QList<float> values)
        : m_state(std::make_shared<State>(State{std::move(values), 0}))
    {
    }

    // "7 17 7 | 5": main numbers, then after "|" chance numbers, each turned into the value that
    // draws it.
    static ScriptedSource numbers(const QString& script)
    {
        QList<float> values;
        bool chance = false;
        for (const QString& word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word == QLatin1String("|"))
                chance = true;
            else
                values << (chance ? chanceValue(word.toInt()) : mainValue(word.toInt()));
        }
        return ScriptedSource(values);
    }

    // Throws once the script is used up, so that a test sees a value asked for beyond it.
    RandomReal callable() const
    {
        auto state = m_state;
        return [state]() -> float {
            if (state->used >= state->values.size())
                throw std::out_of_range("the scripted source has no value left");
            return state->values.at(state->used++);
        };
    }

    qsizetype used() const { return m_state->used; }
    qsizetype size() const { return m_state->values.size(); }

private:
    struct State {
        QList<float> values;
        qsizetype used = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace tavo::testing
