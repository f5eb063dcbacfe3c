// The exceptions the logic raises; the window that started an operation catches them and shows the
// message.
#pragma once

#include <QString>
#include <stdexcept>

namespace tavo {

// Base of every failure the program reports to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A number that does not fit the 16-bit whole numbers the program counts with.
class OverflowError : public Error {
public:
    explicit OverflowError(const QString& message = QStringLiteral("Dépassement de capacité"))
        : Error(message)
    {
    }
};

// A database operation that failed; carries the SQL error text.
class DatabaseError : public Error {
public:
    using Error::Error;
};

// A stored or staged value that cannot be used as a draw.
class DataError : public Error {
public:
    using Error::Error;
};

// A long operation stopped because its window was closed meanwhile: not a failure, so it is not
// an Error and no message reports it.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

} // namespace tavo
