// Writes settings keys from a process of its own, for the tests that need a second copy
// of the program, another user, or a limit on file size.
//
//   ambrel_profile_writer [--as-nobody] [--file-size-limit BYTES] [--memory-limit BYTES] COMMAND ...
//
//   set FILE SECTION KEY VALUE       write one key
//   inspect FILE SECTION KEY         print the key's value on one line and what is wrong
//                                    with the file (or "-") on the next
//   storm FILE SECTION PREFIX COUNT  for i in 0..COUNT-1 write PREFIX<i>=PREFIX-<i>, then
//                                    Shared=PREFIX<i>
//   pairs FILE SECTION COUNT         for i in 0..COUNT-1 write First=i and Second=i together
//   increment FILE SECTION KEY COUNT add one to the number in KEY, COUNT times, each time only
//                                    if no other copy changed it since it was read
//   hold-lock-and-die FILE           take the settings file's lock and get killed holding it
//   churn FILE                       from the version in FILE on, write the next version of
//                                    churn::file() over and over until killed; prints
//                                    "ready" once it begins
//
// --memory-limit caps the address space, so that a reader that runs away fails instead of
// taking the machine's memory; AddressSanitizer needs a vast address space, so a build
// with it leaves the cap out.
// --as-nobody drops to uid/gid 65534 when started as root (root ignores file permissions);
// started as another user it runs as that user. The exit code is 0 when every write
// succeeded, 1 when one failed, 2 on bad arguments or setup.
#include "Churn.h"
#include "platform/settings/PrivateProfile.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QStringList>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr uid_t NobodyId = 65534;

int usage()
{
    std::fprintf(stderr,
        "usage: ambrel_profile_writer [--as-nobody] [--file-size-limit BYTES] [--memory-limit BYTES] "
        "set FILE SECTION KEY VALUE | inspect FILE SECTION KEY | storm FILE SECTION PREFIX COUNT | "
        "pairs FILE SECTION COUNT | increment FILE SECTION KEY COUNT | hold-lock-and-die FILE | churn FILE\n");
    return 2;
}

bool dropToNobody()
{
    if (geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setgid(NobodyId) == 0 && setuid(NobodyId) == 0;
}

bool limitFileSize(long long bytes)
{
    // Past the limit a write fails with EFBIG instead of the process being killed.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    limit.rlim_max = static_cast<rlim_t>(bytes);
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool limitMemory(long long bytes)
{
#if defined(__SANITIZE_ADDRESS__)
    Q_UNUSED(bytes);
    return true;
#else
    rlimit limit {};
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    limit.rlim_max = static_cast<rlim_t>(bytes);
    return setrlimit(RLIMIT_AS, &limit) == 0;
#endif
}

int inspect(const QString& file, const QString& section, const QString& key)
{
    QTextStream out(stdout);
    out << platform::PrivateProfile::read(section, key, file) << '\n'
        << platform::PrivateProfile::problem(file).value_or(QStringLiteral("-")) << '\n';
    return 0;
}

int storm(const QString& file, const QString& section, const QString& prefix, int count)
{
    bool allWritten = true;
    for (int i = 0; i < count; ++i) {
        const QString key = prefix + QString::number(i);
        allWritten &= platform::PrivateProfile::write(section, key, prefix + u'-' + QString::number(i), file);
        allWritten &= platform::PrivateProfile::write(section, QStringLiteral("Shared"), key, file);
    }
    return allWritten ? 0 : 1;
}

int pairs(const QString& file, const QString& section, int count)
{
    bool allWritten = true;
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        allWritten &= platform::PrivateProfile::writeMany(
            section, { { QStringLiteral("First"), n }, { QStringLiteral("Second"), n } }, file);
    }
    return allWritten ? 0 : 1;
}

int increment(const QString& file, const QString& section, const QString& key, int count)
{
    using platform::PrivateProfile;
    for (int done = 0; done < count;) {
        const QString seen = PrivateProfile::read(section, key, file);
        const QString next = QString::number(seen.toInt() + 1);
        switch (PrivateProfile::writeIfUnchanged(section, { { key, seen, next } }, file)) {
        case PrivateProfile::WriteResult::Written:
            ++done;
            break;
        case PrivateProfile::WriteResult::Skipped:
            break; // another copy was quicker: read again
        case PrivateProfile::WriteResult::Failed:
            return 1;
        }
    }
    return 0;
}

int churnUntilKilled(const QString& file)
{
    const QString section = QString::fromLatin1(churn::Section);
    int version = platform::PrivateProfile::read(section, QStringLiteral("Counter"), file).toInt();
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        ++version;
        const bool written = platform::PrivateProfile::writeMany(section,
            { { QStringLiteral("Counter"), QString::number(version) },
                { QStringLiteral("Payload"), QString::fromLatin1(churn::payload(version)) } },
            file);
        if (!written)
            return 1;
    }
}

int holdLockAndDie(const QString& file)
{
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return 2;
    std::raise(SIGKILL);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    bool asNobody = false;
    long long sizeLimit = -1;
    long long memoryLimit = -1;
    while (!args.isEmpty() && args.front().startsWith(QStringLiteral("--"))) {
        const QString option = args.takeFirst();
        if (option == QStringLiteral("--as-nobody")) {
            asNobody = true;
        } else if (option == QStringLiteral("--file-size-limit") && !args.isEmpty()) {
            bool ok = false;
            sizeLimit = args.takeFirst().toLongLong(&ok);
            if (!ok || sizeLimit < 0)
                return usage();
        } else if (option == QStringLiteral("--memory-limit") && !args.isEmpty()) {
            bool ok = false;
            memoryLimit = args.takeFirst().toLongLong(&ok);
            if (!ok || memoryLimit <= 0)
                return usage();
        } else {
            return usage();
        }
    }
    if (asNobody && !dropToNobody()) {
        std::perror("cannot become nobody");
        return 2;
    }
    if (sizeLimit >= 0 && !limitFileSize(sizeLimit)) {
        std::perror("cannot limit the file size");
        return 2;
    }

    if (memoryLimit > 0 && !limitMemory(memoryLimit)) {
        std::perror("cannot limit the memory");
        return 2;
    }

    int one = 1;
    QCoreApplication app(one, argv);
    if (args.size() == 5 && args[0] == QStringLiteral("set"))
        return platform::PrivateProfile::write(args[2], args[3], args[4], args[1]) ? 0 : 1;
    if (args.size() == 4 && args[0] == QStringLiteral("inspect"))
        return inspect(args[1], args[2], args[3]);
    if (args.size() == 5 && args[0] == QStringLiteral("storm")) {
        bool ok = false;
        const int count = args[4].toInt(&ok);
        return ok ? storm(args[1], args[2], args[3], count) : usage();
    }
    if (args.size() == 4 && args[0] == QStringLiteral("pairs")) {
        bool ok = false;
        const int count = args[3].toInt(&ok);
        return ok ? pairs(args[1], args[2], count) : usage();
    }
    if (args.size() == 5 && args[0] == QStringLiteral("increment")) {
        bool ok = false;
        const int count = args[4].toInt(&ok);
        return ok ? increment(args[1], args[2], args[3], count) : usage();
    }
    if (args.size() == 2 && args[0] == QStringLiteral("churn"))
        return churnUntilKilled(args[1]);
    if (args.size() == 2 && args[0] == QStringLiteral("hold-lock-and-die"))
        return holdLockAndDie(args[1]);
    return usage();
}
