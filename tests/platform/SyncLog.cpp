// Preloaded into ambrel_profile_writer (LD_PRELOAD) by the test of durable writes: records,
// in call order, every successful fsync and fdatasync with what it made durable, and every
// successful rename with the inode that now stands at its target, one line each, into the
// file named by AMBREL_SYNC_LOG:
//
//   sync file INODE | sync folder INODE | rename INODE
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void record(const char* what, const struct stat& st)
{
    const char* log = std::getenv("AMBREL_SYNC_LOG");
    if (log == nullptr)
        return;
    const int saved = errno;
    const int fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char line[128];
        const int length = std::snprintf(line, sizeof line, "%s %llu\n", what, (unsigned long long)st.st_ino);
        if (::write(fd, line, length) != length)
            std::perror("sync log");
        ::close(fd);
    }
    errno = saved;
}

void recordSync(int fd)
{
    struct stat st { };
    if (::fstat(fd, &st) == 0)
        record(S_ISDIR(st.st_mode) ? "sync folder" : "sync file", st);
}

void recordRename(int folder, const char* to)
{
    struct stat st { };
    if (::fstatat(folder, to, &st, AT_SYMLINK_NOFOLLOW) == 0)
        record("rename", st);
}

} // namespace

extern "C" {

int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    const int result = real(fd);
    if (result == 0)
        recordSync(fd);
    return result;
}

int fdatasync(int fd)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    const int result = real(fd);
    if (result == 0)
        recordSync(fd);
    return result;
}

int rename(const char* from, const char* to)
{
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    const int result = real(from, to);
    if (result == 0)
        recordRename(AT_FDCWD, to);
    return result;
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    const int result = real(fromFolder, from, toFolder, to);
    if (result == 0)
        recordRename(toFolder, to);
    return result;
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    static const auto real = next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    const int result = real(fromFolder, from, toFolder, to, flags);
    if (result == 0)
        recordRename(toFolder, to);
    return result;
}

} // extern "C"
