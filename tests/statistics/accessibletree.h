// What a screen reader can reach in a window: every object of its accessibility tree.
#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>

namespace tavo::testing {

// The objects of the window's accessibility tree, walked from the window through each child.
inline QList<QObject*> accessibleObjects(QObject* window)
{
    QList<QObject*> objects;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeLast();
        if (!node)
            continue;
        objects << node->object();
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    return objects;
}

} // namespace tavo::testing
