#pragma once

#include <QByteArray>

namespace platform {

// Holds back what is written to the standard error, by anyone in the process (the X
// libraries print the server's refusal there themselves), until release() passes it on, or
// drops it when the program ends with a line of its own instead (writeInstead()).
class StandardErrorHold {
public:
    StandardErrorHold();
    ~StandardErrorHold(); // releases
    StandardErrorHold(const StandardErrorHold&) = delete;
    StandardErrorHold& operator=(const StandardErrorHold&) = delete;

    // Passes on what was held, and lets what follows through.
    void release();
    // Writes the line to the real standard error, dropping what was held.
    void writeInstead(const QByteArray& line) const;

private:
    int m_original = -1; // the real standard error, while held
    int m_held = -1; // where the writes go meanwhile
};

} // namespace platform
