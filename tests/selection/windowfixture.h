// The main window over a real database in a temporary folder, with the working windows
// registered, so that a test opens a selection window through its command as the user does.
#pragma once

#include "app/MDITavo.h"
#include "program/windows.h"
#include "database/database.h"
#include "database/draws.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace tavo::testing {

class WindowFixture {
    // Declared first, so that the folder outlives the window and its open database.
    QTemporaryDir m_dir;
    bool m_loaded = false;

public:
    explicit WindowFixture(const std::vector<Draw>& draws)
    {
        {
            Database db(m_dir.filePath("Tavo.Mdb"));
            for (const Draw& draw : draws)
                appendDraw(db, draw);
        }
        window = std::make_unique<MDITavo>();
        registerWorkingWindows(*window);
        m_loaded = window->Load(m_dir.path());
        window->show();
    }

    bool loaded() const { return m_loaded; }

    // Runs the window's menu command and gives back the window it opened.
    template <typename T> T* open(const QString& name)
    {
        window->commandFor(name)->trigger();
        QCoreApplication::processEvents();
        return qobject_cast<T*>(window->openWindow(name));
    }

    Module1& module() { return window->module(); }

    std::unique_ptr<MDITavo> window;
};

// The one-line labels of a window whose caption is wider than the label, so that its end is cut.
inline QStringList cutCaptions(const QWidget* window)
{
    QStringList cut;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            cut << label->objectName();
    }
    return cut;
}

} // namespace tavo::testing
