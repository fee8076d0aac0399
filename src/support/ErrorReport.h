#pragma once

#include <QString>
#include <stdexcept>

namespace platform {
class MessageBoxes;
}

namespace support {

// An unexpected failure inside a procedure, with its error number and description.
class ProcedureError : public std::runtime_error {
public:
    ProcedureError(int number, const QString& description)
        : std::runtime_error(description.toStdString())
        , m_number(number)
        , m_description(description)
    {
    }
    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

// Error numbers the program raises.
enum ErrorNumber {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrFileNotFound = 53,
    ErrPathAccess = 75,
    ErrObjectNotSet = 91,
    ErrInvalidPropertyValue = 380
};

// Names a procedure for an error message by its module, as in "main_routine of Module
// modMain": each source file holds one for the module it implements.
class ProcedureTail {
public:
    explicit constexpr ProcedureTail(const char* module)
        : m_module(module)
    {
    }
    QString operator()(const char* procedure) const;

private:
    const char* m_module;
};

// The one way unexpected failures reach the user: a message box reading
// "Error N (description) in procedure <tail>".
QString errorMessageText(int number, const QString& description, const QString& tail);
void reportError(platform::MessageBoxes& boxes, int number, const QString& description, const QString& tail);

// Runs a procedure's body, reporting any failure it throws under the procedure's tail.
// Returns false when the body failed; no exception leaves it.
template <typename Body>
bool trapErrors(platform::MessageBoxes& boxes, const QString& tail, Body&& body) noexcept
{
    try {
        body();
        return true;
    } catch (const ProcedureError& e) {
        reportError(boxes, e.number(), e.description(), tail);
    } catch (const std::bad_alloc&) {
        reportError(boxes, ErrOutOfMemory, QStringLiteral("Out of memory"), tail);
    } catch (const std::exception& e) {
        reportError(boxes, ErrInvalidCall, QString::fromLocal8Bit(e.what()), tail);
    } catch (...) {
        reportError(boxes, ErrInvalidCall, QStringLiteral("Unexpected failure"), tail);
    }
    return false;
}

} // namespace support
