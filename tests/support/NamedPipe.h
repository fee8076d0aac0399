#pragma once

#include <QString>
#include <functional>

namespace testsupport {

// A named pipe, for the tests of readers that must never open one for a blocking read.
// A reader that blocks on it anyway is let go after a few seconds (a writer opens the pipe
// and closes it again), so that such a test fails instead of hanging.
class NamedPipe {
public:
    explicit NamedPipe(QString path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const QString& path() const { return m_path; }
    // Runs the body; false when it had to be let go from the pipe.
    bool returnsWithoutBlocking(const std::function<void()>& body) const;

private:
    QString m_path;
};

} // namespace testsupport
