// The desktop's handler is asked through xdg-open, whose exit status is its answer. A stand-in
// xdg-open on PATH answers as told, so no real handler is ever started.
#include "platform/linux/DesktopShell.h"

#include "fixtures/QtPrinters.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class DesktopShellWatched : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin.isValid());
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\nexit "
            + QByteArray::number(GetParam()) + "\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    }
    void TearDown() override { qputenv("PATH", path); }

    QTemporaryDir bin;
    QByteArray path;
};

TEST_P(DesktopShellWatched, AFailureIsTheHandlersExitStatusAndComesOnce)
{
    platform::DesktopShell shell;
    int failures = 0;
    ASSERT_TRUE(shell.openWatched(QStringLiteral("/some folder/with blanks"), [&] { ++failures; }));
    const QString asked = bin.filePath(QStringLiteral("asked"));
    // The request is watched without waiting: the answer comes on the event loop.
    const QDeadlineTimer deadline(10000);
    const bool fails = GetParam() != 0;
    while (!deadline.hasExpired() && !(QFile::exists(asked) && (!fails || failures > 0))) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // Time enough for the script to end and for a second answer, which must never come.
    for (int i = 0; i < 40; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    QFile file(asked);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "/some folder/with blanks");
    EXPECT_EQ(failures, fails ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(ExitStatus, DesktopShellWatched, ::testing::Values(0, 3, 4),
    [](const auto& info) { return "Exit" + std::to_string(info.param); });

TEST(DesktopShell, ANothingToOpenIsNoRequest)
{
    platform::DesktopShell shell;
    bool failed = false;
    EXPECT_FALSE(shell.openWatched(QStringLiteral("  "), [&] { failed = true; }));
    EXPECT_FALSE(failed);
}

} // namespace
