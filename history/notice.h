// The messages that the history windows show, as the logic hands them over.
#pragma once

#include "core/errors.h"

#include <QString>

namespace tavo {

enum class NoticeIcon { Information, Exclamation, Critical };

struct Notice {
    QString text;
    NoticeIcon icon;
};

// The critical message of a database failure: what could not be done, then the error's text.
inline Notice failureNotice(const QString& firstLine, const Error& error)
{
    return {firstLine + QStringLiteral("\n\r") + error.message(), NoticeIcon::Critical};
}

} // namespace tavo
