#pragma once

// The settings file that the crash test's writer keeps rewriting: version i holds
// Counter=i and a payload whose length changes from one version to the next, so that a
// torn file could not pass for a whole one. Shared by the writer and the test, which
// builds every version on its own, byte for byte.
#include <QByteArray>

namespace churn {

inline const char* const Section = "Software\\Ambrel";

inline QByteArray payload(int version)
{
    return QByteArray((version * 7919) % 4001, char('a' + version % 26));
}

inline QByteArray file(int version)
{
    return "; Ambrel settings\r\n[Software\\Ambrel]\r\nCounter=" + QByteArray::number(version)
        + "\r\nPayload=" + payload(version) + "\r\n\r\n[Other]\r\nx=1\r\n";
}

} // namespace churn
