/*
 * Tests `DBusInstanceBus` on a private dbus-daemon started for each test, whose address is read
 * from the first line the daemon prints. The tests cover `listen`/`ask` (the unhide request),
 * `claim`/`show` (what a plain start does), handing the bus name to a queued copy, and refusing
 * every other method. A listener answers on the test thread's event loop, so each blocking call
 * (`ask`, `show`, a raw call) runs on another thread while the test thread keeps processing
 * events.
 */
#include "platform/linux/DBusInstanceBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

namespace {

// A bus of the test's own (dbus-daemon with the session configuration), so no test meets
// the session bus of whoever runs it.
class DBusInstanceBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // `--print-address=1` writes the bus address to standard output. The loop below waits
        // until a whole line can be read, and on a timeout it reports whatever the daemon wrote to
        // standard error.
        daemon.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                QStringLiteral("--print-address=1") });
        ASSERT_TRUE(daemon.waitForStarted(5000)) << "dbus-daemon is not installed";
        while (!daemon.canReadLine())
            ASSERT_TRUE(daemon.waitForReadyRead(5000)) << daemon.readAllStandardError().toStdString();
        address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    void TearDown() override
    {
        // Terminating the daemon and then waiting for it keeps it from outliving the test that
        // started it.
        daemon.terminate();
        daemon.waitForFinished(5000);
    }

    // The question comes from another thread, since ask() waits for the answer and the
    // copy that listens answers on this thread's event loop.
    template <typename Result>
    static Result fromAnotherThread(std::function<Result()> work)
    {
        std::future<Result> result = std::async(std::launch::async, std::move(work));
        // Polling every 5 ms while processing events lets a listener on this thread answer the
        // call. Without the event processing, that answer would never be sent.
        while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return result.get();
    }
    static bool askFromAnotherThread(platform::DBusInstanceBus& bus)
    {
        return fromAnotherThread<bool>([&bus] { return bus.ask(); });
    }

    QProcess daemon;
    QString address;
};

// Each `ask` reaches the handler exactly once, so the count rises by one per question.
TEST_F(DBusInstanceBusTest, QuestionReachesTheListeningCopyOncePerQuestion)
{
    platform::DBusInstanceBus running(address);
    int requests = 0;
    ASSERT_TRUE(running.listen([&] { ++requests; }, {}));

    platform::DBusInstanceBus second(address);
    EXPECT_TRUE(askFromAnotherThread(second));
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(askFromAnotherThread(second));
    EXPECT_EQ(requests, 2);
}

TEST_F(DBusInstanceBusTest, QuestionWithNobodyListeningIsAnsweredNo)
{
    platform::DBusInstanceBus second(address);
    EXPECT_FALSE(askFromAnotherThread(second));
}

TEST_F(DBusInstanceBusTest, WithoutABusNothingListensAndNobodyIsAsked)
{
    // The socket path does not exist, so no connection can be made.
    platform::DBusInstanceBus nowhere(QStringLiteral("unix:path=/nonexistent/ambrel-test-bus"));
    EXPECT_FALSE(nowhere.listen([] {}, {}));
    EXPECT_FALSE(askFromAnotherThread(nowhere));
}

// A second `listen` on the same object keeps the bus name and replaces the first handler, which
// never runs afterwards.
TEST_F(DBusInstanceBusTest, ListeningAgainKeepsTheNameAndOnlyTheNewHandlerAnswers)
{
    // What a reload does.
    platform::DBusInstanceBus running(address);
    int before = 0;
    int after = 0;
    ASSERT_TRUE(running.listen([&] { ++before; }, {}));
    ASSERT_TRUE(running.listen([&] { ++after; }, {}));

    platform::DBusInstanceBus second(address);
    EXPECT_TRUE(askFromAnotherThread(second));
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
}

// `next` asks for a name that `first` already holds, so it waits in line. Destroying `first`
// releases the name, and later questions reach `next`.
TEST_F(DBusInstanceBusTest, NextCopyTakesTheNameOverWhenTheFirstEnds)
{
    int firstRequests = 0;
    int nextRequests = 0;
    auto first = std::make_unique<platform::DBusInstanceBus>(address);
    platform::DBusInstanceBus next(address);
    ASSERT_TRUE(first->listen([&] { ++firstRequests; }, {}));
    ASSERT_TRUE(next.listen([&] { ++nextRequests; }, {}));

    platform::DBusInstanceBus second(address);
    EXPECT_TRUE(askFromAnotherThread(second));
    EXPECT_EQ(firstRequests, 1);
    EXPECT_EQ(nextRequests, 0);

    first.reset();
    EXPECT_TRUE(askFromAnotherThread(second));
    EXPECT_EQ(firstRequests, 1);
    EXPECT_EQ(nextRequests, 1);
}

// Each case calls with wrong arguments, calls a method that is not offered, or sets a property.
// Every case must get an error reply, and neither handler may run.
TEST_F(DBusInstanceBusTest, OnlyTheTwoMethodsWithoutArgumentsAreOffered)
{
    platform::DBusInstanceBus running(address);
    int requests = 0;
    ASSERT_TRUE(running.listen([&] { ++requests; }, [&] { ++requests; }));

    struct Case {
        const char* interfaceName;
        const char* method;
        QVariantList arguments;
    };
    const Case cases[] = {
        { platform::DBusInstanceBus::interfaceName, platform::DBusInstanceBus::methodName, { QStringLiteral("x") } },
        { platform::DBusInstanceBus::interfaceName, platform::DBusInstanceBus::methodName, { 1 } },
        { platform::DBusInstanceBus::interfaceName, platform::DBusInstanceBus::showMethodName,
            { QStringLiteral("x") } },
        { platform::DBusInstanceBus::interfaceName, "deleteLater", {} },
        { platform::DBusInstanceBus::interfaceName, "destroyed", {} },
        { "org.freedesktop.DBus.Properties", "Set",
            { QStringLiteral("io.github.ambrel_widgets.Ambrel"), QStringLiteral("objectName"),
                QVariant::fromValue(QDBusVariant(QStringLiteral("x"))) } },
    };
    // A separate named connection lets the test send raw messages and disconnect it by that name
    // at the end.
    QDBusConnection raw = QDBusConnection::connectToBus(address, QStringLiteral("raw-caller"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interfaceName) + "." + c.method);
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(platform::DBusInstanceBus::serviceName),
            QString::fromLatin1(platform::DBusInstanceBus::objectPath), QString::fromLatin1(c.interfaceName),
            QString::fromLatin1(c.method));
        call.setArguments(c.arguments);
        const QDBusMessage reply = fromAnotherThread<QDBusMessage>([&] { return raw.call(call, QDBus::Block, 2000); });
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    }
    EXPECT_EQ(requests, 0);
    QDBusConnection::disconnectFromBus(QStringLiteral("raw-caller"));
}

// `claim` answers First for the copy that gets the name and Running for a later copy. `show` runs
// only the show handler, and `ask` still runs only the request handler.
TEST_F(DBusInstanceBusTest, FirstPlainStartHoldsTheNameAndTheNextOneAsksItToShow)
{
    platform::DBusInstanceBus running(address);
    ASSERT_EQ(running.claim(), platform::InstanceBus::Claim::First);
    int requests = 0;
    int shows = 0;
    ASSERT_TRUE(running.listen([&] { ++requests; }, [&] { ++shows; }));

    platform::DBusInstanceBus second(address);
    EXPECT_EQ(second.claim(), platform::InstanceBus::Claim::Running);
    EXPECT_TRUE(fromAnotherThread<bool>([&second] { return second.show(); }));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(requests, 0);
    // The unhide question keeps its meaning.
    EXPECT_TRUE(askFromAnotherThread(second));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(requests, 1);
}

// A `show` that arrives before `listen` is kept and handed to the first `listen` only. The second
// `listen` does not deliver it again.
TEST_F(DBusInstanceBusTest, RequestToShowBeforeTheRunningCopyListensIsKeptForIt)
{
    // A copy that has claimed the name but not yet drawn its widget.
    platform::DBusInstanceBus running(address);
    ASSERT_EQ(running.claim(), platform::InstanceBus::Claim::First);
    platform::DBusInstanceBus second(address);
    ASSERT_EQ(second.claim(), platform::InstanceBus::Claim::Running);
    EXPECT_TRUE(fromAnotherThread<bool>([&second] { return second.show(); }));

    int shows = 0;
    ASSERT_TRUE(running.listen([] {}, [&] { ++shows; }));
    EXPECT_EQ(shows, 1);
    // Kept once, not at every listen (a reload listens again).
    ASSERT_TRUE(running.listen([] {}, [&] { ++shows; }));
    EXPECT_EQ(shows, 1);
}

// `second` claims Running yet still listens, which puts it in line for the name. Once `running` is
// destroyed, `third`'s `show` reaches `second`.
TEST_F(DBusInstanceBusTest, CopyLeftQueuedTakesTheNameWhenTheRunningOneEnds)
{
    // A second copy whose show() went unanswered starts after all, and is next in line.
    auto running = std::make_unique<platform::DBusInstanceBus>(address);
    ASSERT_EQ(running->claim(), platform::InstanceBus::Claim::First);
    platform::DBusInstanceBus second(address);
    ASSERT_EQ(second.claim(), platform::InstanceBus::Claim::Running);
    int shows = 0;
    ASSERT_TRUE(second.listen([] {}, [&] { ++shows; }));
    running.reset();

    platform::DBusInstanceBus third(address);
    EXPECT_EQ(third.claim(), platform::InstanceBus::Claim::Running);
    EXPECT_TRUE(fromAnotherThread<bool>([&third] { return third.show(); }));
    EXPECT_EQ(shows, 1);
}

// Without a bus, `claim` reports NoBus and `show` answers false.
TEST_F(DBusInstanceBusTest, WithoutABusEveryPlainStartRuns)
{
    platform::DBusInstanceBus nowhere(QStringLiteral("unix:path=/nonexistent/ambrel-test-bus"));
    EXPECT_EQ(nowhere.claim(), platform::InstanceBus::Claim::NoBus);
    EXPECT_FALSE(fromAnotherThread<bool>([&nowhere] { return nowhere.show(); }));
}

// No copy has claimed or listened, so `show` finds no owner of the name and answers false.
TEST_F(DBusInstanceBusTest, ShowWithNobodyHoldingTheNameIsAnsweredNo)
{
    platform::DBusInstanceBus second(address);
    EXPECT_FALSE(fromAnotherThread<bool>([&second] { return second.show(); }));
}

} // namespace
