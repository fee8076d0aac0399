// libFuzzer target for the settings store, platform::PrivateProfile.
//
// The input is the bytes of a settings file. From a hash of them the target picks a
// section, a key and a value (names found in the file or a few fixed ones, now and then
// one cut from the input; a value cut from the input, sometimes inside quotes, between
// blanks, holding line breaks or longer than a read returns) and one of: write the value,
// remove the key, or a conditional write. It puts the bytes in a temporary file, reads
// every key it finds, makes the write and checks:
//
//  - problem() names a problem exactly when the file has a UTF-16 or UTF-32 byte-order mark
//    but bytes that do not re-encode to themselves; a write succeeds exactly when the
//    names can be stored and there is no problem, and a write that fails changes nothing;
//  - after a write, reading the key gives the written value as a read returns it: line
//    breaks turned to blanks, blanks (space, tab) at either end removed, cut to 499
//    UTF-16 units (one fewer where the cut would split a surrogate pair);
//  - every other key the file holds reads as before;
//  - every other line is unchanged, byte for byte. A line is a run of characters up to and
//    including its line end (LF, CR LF, or a CR not followed by LF), or up to the end of
//    the text. The text is the file after its UTF-8 byte-order mark, if any; in a file with
//    a UTF-16 or UTF-32 byte-order mark, it is the rest of the file decoded to UTF-8, and
//    the mark and the encoding must stay. A write of a value may only replace the key's
//    one line (keeping that line's end), insert one key line, or append a section header
//    and a key line at the end; a last line without a line end gains one when a line is
//    appended after it. A written line ends with the text's first line end ("\n" when it
//    has none), or with CR LF where that is a lone CR and an LF follows;
//  - a removal takes one whole line out, or changes nothing;
//  - a conditional write whose expectation is false reports Skipped and changes nothing;
//    of the expectations "absent" and "empty", exactly one holds for a key that reads "";
//  - no lock file or temporary file is left beside the settings file.
//
// A broken property prints what was broken and aborts, which libFuzzer reports as a crash.
#include "platform/settings/PrivateProfile.h"

#include <QByteArray>
#include <QString>
#include <QStringConverter>
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using platform::PrivateProfile;
using WriteResult = PrivateProfile::WriteResult;

namespace {

std::string g_folder;
QString g_file;
QString g_done; // what this input did, for the report

[[noreturn]] void broken(const char* what, const QByteArray& before, const QByteArray& after)
{
    std::fprintf(stderr, "\nbroken: %s\n%s\nbefore: %s\nafter:  %s\n", what, qUtf8Printable(g_done),
        before.toPercentEncoding(" =[]\\;\"'").constData(), after.toPercentEncoding(" =[]\\;\"'").constData());
    std::abort();
}

// ---------------------------------------------------------------------------------------
// Choices, all made from the input, so that a crash reproduces from its input alone.

class Chooser {
public:
    Chooser(const uint8_t* data, size_t size)
    {
        uint64_t hash = 1469598103934665603ull;
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ data[i]) * 1099511628211ull;
        m_state = hash;
    }

    uint64_t next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    size_t below(size_t n) { return n == 0 ? 0 : size_t(next() % n); }

    template <typename T>
    const T& pick(const std::vector<T>& from)
    {
        return from[below(from.size())];
    }

private:
    uint64_t m_state = 0;
};

// ---------------------------------------------------------------------------------------
// The model of the file: its encoding, its text and its lines.

struct Text {
    QByteArray mark; // the byte-order mark(s) before the text
    QByteArray body; // the text, in UTF-8
    std::optional<QStringConverter::Encoding> wide; // UTF-16 or UTF-32
    bool writable = true; // the bytes re-encode to themselves
};

Text textOf(const QByteArray& bytes)
{
    struct Mark {
        QByteArrayView bytes;
        QStringConverter::Encoding encoding;
    };
    // UTF-32 first: its little-endian mark begins with the UTF-16 one.
    const Mark marks[] = {
        { QByteArrayView("\xFF\xFE\0\0", 4), QStringConverter::Utf32LE },
        { QByteArrayView("\0\0\xFE\xFF", 4), QStringConverter::Utf32BE },
        { QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE },
        { QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE },
    };
    Text text;
    text.body = bytes;
    for (const Mark& mark : marks) {
        if (!bytes.startsWith(mark.bytes))
            continue;
        const QByteArray rest = bytes.mid(mark.bytes.size());
        QStringDecoder decoder(
            mark.encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        const QString decoded = decoder(rest);
        QStringEncoder encoder(mark.encoding, QStringConverter::Flag::Stateless);
        const QByteArray again = encoder(decoded);
        text.writable = !decoder.hasError() && again == rest;
        text.mark = mark.bytes.toByteArray();
        text.body = decoded.toUtf8();
        text.wide = mark.encoding;
        break;
    }
    if (text.body.startsWith("\xEF\xBB\xBF")) {
        text.mark += text.body.left(3);
        text.body.remove(0, 3);
    }
    return text;
}

struct Line {
    qsizetype begin = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
};

std::vector<Line> linesOf(const QByteArray& body)
{
    std::vector<Line> lines;
    qsizetype pos = 0;
    while (pos < body.size()) {
        Line line { pos, pos, pos };
        qsizetype i = pos;
        while (i < body.size() && body[i] != '\n' && body[i] != '\r')
            ++i;
        line.contentEnd = i;
        if (i == body.size())
            line.end = i;
        else if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n')
            line.end = i + 2;
        else
            line.end = i + 1;
        lines.push_back(line);
        pos = line.end;
    }
    return lines;
}

QByteArray whole(const QByteArray& body, const Line& line)
{
    return body.mid(line.begin, line.end - line.begin);
}

QByteArray content(const QByteArray& body, const Line& line)
{
    return body.mid(line.begin, line.contentEnd - line.begin);
}

QByteArray ending(const QByteArray& body, const Line& line)
{
    return body.mid(line.contentEnd, line.end - line.contentEnd);
}

// UTF-8 to text, keeping a U+FEFF at the start: inside the file it is a character.
QString utf8(QByteArrayView bytes)
{
    QStringDecoder decoder(
        QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

bool sameName(const QByteArray& inFile, const QString& name)
{
    return platform::trimBlanks(utf8(inFile)).compare(platform::trimBlanks(name), Qt::CaseInsensitive) == 0;
}

// The name of a key line ("name=value"), or nullopt for any other line.
std::optional<QByteArray> keyName(const QByteArray& content)
{
    const qsizetype equals = content.indexOf('=');
    if (equals < 0 || platform::trimBlanks(utf8(content)).startsWith(u'['))
        return std::nullopt;
    return content.left(equals);
}

struct Pair {
    QString section;
    QString key;
};

// Every section with every key line under it, as names, at most a few dozen.
std::vector<Pair> pairsOf(const Text& text, std::vector<QString>* sections)
{
    std::vector<Pair> pairs;
    std::optional<QString> section;
    for (const Line& line : linesOf(text.body)) {
        const QString trimmed = platform::trimBlanks(utf8(content(text.body, line)));
        if (trimmed.startsWith(u'[')) {
            QString name = trimmed.sliced(1);
            const qsizetype close = name.indexOf(u']');
            if (close >= 0)
                name.truncate(close);
            section = platform::trimBlanks(name);
            if (sections->size() < 16)
                sections->push_back(*section);
        } else if (const auto name = keyName(content(text.body, line)); name && section && pairs.size() < 32) {
            pairs.push_back({ *section, platform::trimBlanks(utf8(*name)) });
        }
    }
    return pairs;
}

// ---------------------------------------------------------------------------------------
// The rules the store states for names and values.

bool storableSection(const QString& section)
{
    const QString name = platform::trimBlanks(section);
    return !name.isEmpty() && !name.contains(u']') && !name.contains(u'\n') && !name.contains(u'\r');
}

bool storableKey(const QString& key)
{
    const QString name = platform::trimBlanks(key);
    return !name.isEmpty() && !name.startsWith(u'[') && !name.contains(u'=') && !name.contains(u'\n')
        && !name.contains(u'\r');
}

QString asRead(QString value)
{
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    value = platform::trimBlanks(value);
    const qsizetype max = PrivateProfile::MaxValueLength;
    if (value.size() > max)
        value.truncate(value[max - 1].isHighSurrogate() ? max - 1 : max);
    return value;
}

// ---------------------------------------------------------------------------------------
// The file on disk.

void put(const QByteArray& bytes)
{
    const int fd = ::open(g_file.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size()) {
        std::perror("cannot write the input file");
        std::abort();
    }
    ::close(fd);
}

QByteArray get()
{
    QByteArray bytes;
    const int fd = ::open(g_file.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buffer[65536];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// The names in the folder besides the settings file.
std::vector<std::string> strays()
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(g_folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && name != "settings.ini")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    return names;
}

void cleanUp()
{
    for (const std::string& name : strays())
        ::unlink((g_folder + "/" + name).c_str());
    ::unlink(g_file.toLocal8Bit().constData());
    ::rmdir(g_folder.c_str());
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

// ---------------------------------------------------------------------------------------
// The properties.

// The write of a value changed only what it may change (see the top of the file).
void checkWriteOfValue(const Text& before, const Text& after, const QString& section, const QString& key,
    const QByteArray& rawBefore, const QByteArray& rawAfter)
{
    const auto fail = [&](const char* what) { broken(what, rawBefore, rawAfter); };
    if (after.mark != before.mark || after.wide != before.wide || !after.writable)
        fail("the byte-order mark or the encoding changed");
    if (after.body == before.body)
        return;

    const std::vector<Line> lb = linesOf(before.body);
    const std::vector<Line> la = linesOf(after.body);
    std::vector<QByteArray> wb;
    std::vector<QByteArray> wa;
    for (const Line& line : lb)
        wb.push_back(whole(before.body, line));
    for (const Line& line : la)
        wa.push_back(whole(after.body, line));
    const QByteArray eol = [&] {
        for (const Line& line : lb) {
            if (line.end > line.contentEnd)
                return ending(before.body, line);
        }
        return QByteArray("\n");
    }();
    // A last line without a line end gains one when a line is appended after it (and only
    // then: the same bytes may also stand as a whole line earlier in the text).
    if (!wb.empty() && lb.back().end == lb.back().contentEnd && wa.size() > wb.size()
        && after.body.startsWith(before.body + eol) && wa[wb.size() - 1] == wb.back() + eol)
        wb.back() = wa[wb.size() - 1];

    size_t same = 0;
    while (same < wb.size() && same < wa.size() && wb[same] == wa[same])
        ++same;
    size_t sameAtEnd = 0;
    while (sameAtEnd < wb.size() - same && sameAtEnd < wa.size() - same
        && wb[wb.size() - 1 - sameAtEnd] == wa[wa.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    const size_t gone = wb.size() - same - sameAtEnd;
    const size_t added = wa.size() - same - sameAtEnd;

    const auto isKeyLine = [&](const QByteArray& body, const Line& line) {
        const auto name = keyName(content(body, line));
        return name && sameName(*name, key);
    };
    const auto writtenEnding = [&](const QByteArray& body, const Line& line) {
        const QByteArray end = ending(body, line);
        return end == eol || (eol == "\r" && end == "\r\n");
    };
    if (gone == 1 && added == 1) {
        const Line& old = lb[same];
        const Line& now = la[same];
        if (!isKeyLine(before.body, old) || !isKeyLine(after.body, now))
            fail("a line other than the key's was replaced");
        if (ending(before.body, old) != ending(after.body, now))
            fail("the key's line lost its own line end");
    } else if (gone == 0 && added == 1) {
        const Line& now = la[same];
        if (!content(after.body, now).startsWith(platform::trimBlanks(key).toUtf8() + '=')
            || !writtenEnding(after.body, now))
            fail("the inserted line is not the key's line");
    } else if (gone == 0 && added == 2 && sameAtEnd == 0) {
        const Line& header = la[same];
        const Line& now = la[same + 1];
        if (content(after.body, header) != '[' + platform::trimBlanks(section).toUtf8() + ']'
            || !writtenEnding(after.body, header))
            fail("the appended line is not the section's header");
        if (!content(after.body, now).startsWith(platform::trimBlanks(key).toUtf8() + '=')
            || !writtenEnding(after.body, now))
            fail("the appended line is not the key's line");
    } else {
        fail("lines other than the key's changed");
    }
}

// A removal took one whole line, the key's, out of the text, or changed nothing.
void checkRemoval(
    const Text& before, const Text& after, const QString& key, const QByteArray& rawBefore, const QByteArray& rawAfter)
{
    if (after.mark != before.mark || after.wide != before.wide)
        broken("the byte-order mark or the encoding changed", rawBefore, rawAfter);
    if (after.body == before.body)
        return;
    for (const Line& line : linesOf(before.body)) {
        if (line.end - line.begin != before.body.size() - after.body.size())
            continue;
        QByteArray without = before.body;
        without.remove(line.begin, line.end - line.begin);
        const auto name = keyName(content(before.body, line));
        if (without == after.body && name && sameName(*name, key))
            return;
    }
    broken("a removal changed more than one line", rawBefore, rawAfter);
}

QString valueFrom(Chooser& choose, const uint8_t* data, size_t size)
{
    const size_t at = choose.below(size + 1);
    const size_t length = std::min(size - std::min(at, size), choose.below(41));
    const QString slice = utf8(QByteArrayView(reinterpret_cast<const char*>(data) + at, qsizetype(length)));
    switch (choose.below(8)) {
    case 0:
        return u'"' + slice + u'"';
    case 1:
        return u'\'' + slice + u'\'';
    case 2:
        return QStringLiteral(" \t") + slice + u' ';
    case 3:
        return slice + QStringLiteral("\r\n") + slice + u'\r';
    case 4:
        return {};
    case 5: {
        QString longer = slice.isEmpty() ? QStringLiteral("x") : slice;
        while (longer.size() <= PrivateProfile::MaxValueLength)
            longer += longer;
        return longer;
    }
    case 6:
        return QString::number(choose.below(4000));
    default:
        return slice;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A memory file system when there is one: every write syncs the file and its folder.
    char pattern[] = "/dev/shm/ambrel-fuzz-XXXXXX";
    char fallback[] = "/tmp/ambrel-fuzz-XXXXXX";
    const char* folder = ::mkdtemp(pattern);
    if (folder == nullptr)
        folder = ::mkdtemp(fallback);
    if (folder == nullptr) {
        std::perror("cannot make a temporary folder");
        std::abort();
    }
    g_folder = folder;
    g_file = QString::fromLocal8Bit(folder) + QStringLiteral("/settings.ini");
    std::atexit(cleanUp);
    // A refused write warns; thousands of warnings a second would drown the report.
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray rawBefore(reinterpret_cast<const char*>(data), qsizetype(size));
    put(rawBefore);
    const Text before = textOf(rawBefore);
    Chooser choose(data, size);

    std::vector<QString> sections;
    const std::vector<Pair> pairs = pairsOf(before, &sections);
    sections.push_back(QStringLiteral("Software\\Ambrel"));
    sections.push_back(QStringLiteral("Other"));
    std::vector<QString> keys { QStringLiteral("gaugeSize"), QStringLiteral("dblClickCommand"),
        QStringLiteral("new key"), QStringLiteral("\u00C4pfel") };
    for (const Pair& pair : pairs)
        keys.push_back(pair.key);
    QString section = choose.pick(sections);
    QString key = choose.pick(keys);
    // A short name from the input's own text; a character is never cut in half, since no
    // caller could hand the store half of one.
    const auto shortName = [&] {
        QString name = valueFrom(choose, data, size).left(12);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
        return name;
    };
    if (choose.below(16) == 0)
        key = shortName();
    if (choose.below(16) == 0)
        section = shortName();
    const QString value = valueFrom(choose, data, size);

    const std::optional<QString> problem = PrivateProfile::problem(g_file);
    if (problem.has_value() != !before.writable)
        broken("problem() does not match the file's encoding", rawBefore, rawBefore);
    const bool canWrite = before.writable && storableSection(section) && storableKey(key);

    std::vector<QString> readBefore;
    for (const Pair& pair : pairs)
        readBefore.push_back(PrivateProfile::read(pair.section, pair.key, g_file));
    const QString current = PrivateProfile::read(section, key, g_file);

    enum class Operation { Write, Remove, Mismatch, Match } operation;
    switch (choose.below(10)) {
    case 0:
        operation = Operation::Remove;
        break;
    case 1:
        operation = Operation::Mismatch;
        break;
    case 2:
        operation = Operation::Match;
        break;
    default:
        operation = Operation::Write;
    }

    g_done = QStringLiteral("operation %1 on section [%2] key [%3] value [%4]; the key read [%5] before")
                 .arg(int(operation))
                 .arg(section, key, value, current);
    bool written = false;
    switch (operation) {
    case Operation::Write:
        written = PrivateProfile::write(section, key, value, g_file);
        if (written != canWrite)
            broken(canWrite ? "a write that should succeed failed" : "a write that should fail succeeded", rawBefore,
                get());
        break;
    case Operation::Remove:
        written = PrivateProfile::write(section, key, std::nullopt, g_file);
        if (written != canWrite)
            broken("a removal did not succeed or fail as it should", rawBefore, get());
        break;
    case Operation::Mismatch: {
        const WriteResult result
            = PrivateProfile::writeIfUnchanged(section, { { key, current + u'~', value } }, g_file);
        if (result != (canWrite ? WriteResult::Skipped : WriteResult::Failed))
            broken("a conditional write with a false expectation was not skipped", rawBefore, get());
        break;
    }
    case Operation::Match: {
        // A key that reads "" is absent or empty: exactly one of the two expectations holds.
        WriteResult result = WriteResult::Skipped;
        if (current.isEmpty())
            result = PrivateProfile::writeIfUnchanged(section, { { key, std::nullopt, value } }, g_file);
        if (result == WriteResult::Skipped) {
            if (get() != rawBefore)
                broken("a skipped conditional write changed the file", rawBefore, get());
            result = PrivateProfile::writeIfUnchanged(section, { { key, current, value } }, g_file);
        }
        if (result != (canWrite ? WriteResult::Written : WriteResult::Failed))
            broken("a conditional write with a true expectation was not written", rawBefore, get());
        written = result == WriteResult::Written;
        break;
    }
    }

    const QByteArray rawAfter = get();
    if (!strays().empty())
        broken(("a file was left beside the settings file: " + strays().front()).c_str(), rawBefore, rawAfter);
    if (!written || operation == Operation::Mismatch) {
        if (rawAfter != rawBefore)
            broken("a write that failed or was skipped changed the file", rawBefore, rawAfter);
        return 0;
    }

    const Text after = textOf(rawAfter);
    if (operation == Operation::Remove) {
        checkRemoval(before, after, key, rawBefore, rawAfter);
    } else {
        const QString readBack = PrivateProfile::read(section, key, g_file);
        if (readBack != asRead(value)) {
            g_done += QStringLiteral("; it reads [%1] after, not [%2]").arg(readBack, asRead(value));
            broken("the key does not read back as written", rawBefore, rawAfter);
        }
        checkWriteOfValue(before, after, section, key, rawBefore, rawAfter);
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
        const Pair& pair = pairs[i];
        const bool theKey
            = platform::trimBlanks(pair.section).compare(platform::trimBlanks(section), Qt::CaseInsensitive) == 0
            && platform::trimBlanks(pair.key).compare(platform::trimBlanks(key), Qt::CaseInsensitive) == 0;
        if (!theKey && PrivateProfile::read(pair.section, pair.key, g_file) != readBefore[i])
            broken("another key reads differently after the write", rawBefore, rawAfter);
    }
    return 0;
}
