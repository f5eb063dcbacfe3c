// Stands for the desktop in the tests of links: records each link it is handed to open.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace tavo::testing {

// Registered with QDesktopServices::setUrlHandler for a scheme, with "open" as its method.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace tavo::testing
