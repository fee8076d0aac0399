#include "platform/settings/PrivateProfile.h"

#include "platform/GuardedFile.h"
#include "platform/settings/WriteLock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringConverter>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.sliced(begin, end - begin);
}

namespace {

// How long a write waits for the lock held by another copy before it gives up; no healthy
// write holds it for more than a moment.
std::atomic<int> lockWaitMs { 5000 };

const QByteArray Bom("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimBlanks(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

using platform::trimBlanks;

// QString::fromUtf8 drops a U+FEFF at the start, taking it for a byte-order mark. At the
// start of a name, a value or the text behind a real mark it is a character like any other.
QString fromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(
        QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

bool sameName(QByteArrayView inFile, const QString& wanted)
{
    return fromUtf8(inFile).compare(wanted, Qt::CaseInsensitive) == 0;
}

// One line of the file: [begin, contentEnd) is its text, [contentEnd, end) its line end
// (empty for a last line without one). LF, CR LF and a lone CR each end a line: editors
// that save with classic Mac line ends, or that leave a stray CR at the very end, exist,
// and reading and writing must agree on where a line stops.
struct Line {
    qsizetype begin = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
};

// The file split into lines, byte-exact; a byte-order mark stays outside the first line.
class Document {
public:
    explicit Document(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        if (m_bytes.startsWith(Bom))
            m_bodyStart = Bom.size();
        const qsizetype size = m_bytes.size();
        qsizetype pos = m_bodyStart;
        while (pos < size) {
            Line line;
            line.begin = pos;
            qsizetype i = pos;
            while (i < size && m_bytes[i] != '\n' && m_bytes[i] != '\r')
                ++i;
            line.contentEnd = i;
            if (i < size)
                line.end = (m_bytes[i] == '\r' && i + 1 < size && m_bytes[i + 1] == '\n') ? i + 2 : i + 1;
            else
                line.end = size;
            if (m_lineBreak.isEmpty() && line.end > line.contentEnd)
                m_lineBreak = m_bytes.mid(line.contentEnd, line.end - line.contentEnd);
            m_lines.append(line);
            pos = line.end;
        }
        if (m_lineBreak.isEmpty())
            m_lineBreak = "\n";
    }

    const QByteArray& bytes() const { return m_bytes; }
    qsizetype bodyStart() const { return m_bodyStart; }
    const QList<Line>& lines() const { return m_lines; }

    QByteArrayView content(qsizetype index) const
    {
        const Line& line = m_lines[index];
        return QByteArrayView(m_bytes).sliced(line.begin, line.contentEnd - line.begin);
    }

    bool endsWithBreak(qsizetype index) const { return m_lines[index].end > m_lines[index].contentEnd; }

    // The line end of the file's first line that has one; a file without any gets "\n".
    const QByteArray& lineBreak() const { return m_lineBreak; }

    // The line end for a line written in front of the byte at pos. A lone CR right before an
    // LF would fuse with it into one CR LF and swallow the blank line there, so a file
    // whose own line end is a lone CR gets CR LF in that one place.
    QByteArray lineBreakBefore(qsizetype pos) const
    {
        if (m_lineBreak == "\r" && pos < m_bytes.size() && m_bytes[pos] == '\n')
            return "\r\n";
        return m_lineBreak;
    }

private:
    QByteArray m_bytes;
    qsizetype m_bodyStart = 0;
    QList<Line> m_lines;
    QByteArray m_lineBreak;
};

// A line whose text starts with "[" opens a section named by what follows, up to the
// first "]" (or the end of the line when there is none).
bool sectionHeader(QByteArrayView content, QByteArrayView* name)
{
    const QByteArrayView text = trimBlanks(content);
    if (!text.startsWith('['))
        return false;
    QByteArrayView inner = text.sliced(1);
    const qsizetype close = inner.indexOf(']');
    if (close >= 0)
        inner = inner.first(close);
    *name = trimBlanks(inner);
    return true;
}

// A line with "=" holds a key: the name before the first "=", the value after it.
bool keyLine(QByteArrayView content, QByteArrayView* name, QByteArrayView* value)
{
    const qsizetype equals = content.indexOf('=');
    if (equals < 0)
        return false;
    *name = trimBlanks(content.first(equals));
    *value = trimBlanks(content.sliced(equals + 1));
    return true;
}

struct Location {
    qsizetype header = -1; // the line of the first matching section
    qsizetype sectionEnd = -1; // the first line after that section
    qsizetype key = -1; // the line of the first matching key in it
};

Location locate(const Document& doc, const QString& section)
{
    Location where;
    const qsizetype count = doc.lines().size();
    for (qsizetype i = 0; i < count; ++i) {
        QByteArrayView name;
        if (!sectionHeader(doc.content(i), &name))
            continue;
        if (where.header >= 0) {
            where.sectionEnd = i;
            return where;
        }
        if (sameName(name, section))
            where.header = i;
    }
    if (where.header >= 0)
        where.sectionEnd = count;
    return where;
}

qsizetype findKey(const Document& doc, const Location& where, const QString& key)
{
    for (qsizetype i = where.header + 1; i < where.sectionEnd; ++i) {
        QByteArrayView name;
        QByteArrayView value;
        if (keyLine(doc.content(i), &name, &value) && sameName(name, key))
            return i;
    }
    return -1;
}

QByteArrayView unquoted(QByteArrayView value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// Names the file format cannot hold: they would read back as something else.
bool validSection(const QString& section)
{
    return !section.isEmpty() && !section.contains(u']') && !section.contains(u'\n') && !section.contains(u'\r');
}

bool validKey(const QString& key)
{
    return !key.isEmpty() && !key.startsWith(u'[') && !key.contains(u'=') && !key.contains(u'\n')
        && !key.contains(u'\r');
}

// The text that stands after "key=" so that the value reads back as it was given (less
// line breaks and blanks at either end). Hand-written files rely on the reader taking one
// pair of quotes off, so a value that would lose its own quotes that way gets one more pair.
QByteArray valueBytes(QString value)
{
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    QByteArray text = value.toUtf8();
    const QByteArrayView core = trimBlanks(QByteArrayView(text));
    if (unquoted(core).size() != core.size())
        return '"' + core.toByteArray() + '"';
    return text;
}

// Returns the file with the one edit made.
QByteArray edited(const Document& doc, const QString& section, const QString& key, const std::optional<QString>& value)
{
    QByteArray result = doc.bytes();
    const QByteArray& eol = doc.lineBreak();
    const Location where = locate(doc, section);
    const qsizetype keyIndex = where.header >= 0 ? findKey(doc, where, key) : -1;

    if (!value) {
        if (keyIndex >= 0) {
            const Line& line = doc.lines()[keyIndex];
            result.remove(line.begin, line.end - line.begin);
        }
        return result;
    }

    const QByteArray text = valueBytes(*value);
    if (keyIndex >= 0) {
        const QByteArrayView content = doc.content(keyIndex);
        qsizetype indent = 0;
        while (indent < content.size() && isBlank(content[indent]))
            ++indent;
        QByteArrayView name;
        QByteArrayView oldValue;
        keyLine(content, &name, &oldValue);
        const QByteArray replacement = content.first(indent).toByteArray() + name.toByteArray() + '=' + text;
        const Line& line = doc.lines()[keyIndex];
        result.replace(line.begin, line.contentEnd - line.begin, replacement);
        return result;
    }

    if (where.header >= 0) {
        qsizetype last = where.header;
        for (qsizetype i = where.header + 1; i < where.sectionEnd; ++i) {
            if (!trimBlanks(doc.content(i)).isEmpty())
                last = i;
        }
        const qsizetype at = doc.lines()[last].end;
        const QByteArray newLine = key.toUtf8() + '=' + text + doc.lineBreakBefore(at);
        result.insert(at, doc.endsWithBreak(last) ? newLine : eol + newLine);
        return result;
    }

    const QByteArray newLine = key.toUtf8() + '=' + text + eol;
    if (!doc.lines().isEmpty() && !doc.endsWithBreak(doc.lines().size() - 1))
        result += eol;
    result += '[' + section.toUtf8() + ']' + eol + newLine;
    return result;
}

// A file in UTF-16 or UTF-32, known by its byte-order mark (as editors on other systems
// save it), is worked on as UTF-8 and written back in its own encoding: never with UTF-8
// lines mixed into it. The UTF-32 marks come first, since the little-endian one begins
// with the UTF-16 one.
struct WideEncoding {
    QStringConverter::Encoding encoding;
    QByteArrayView bom;
    const char* name;
};

const WideEncoding WideEncodings[] = {
    { QStringConverter::Utf32LE, QByteArrayView("\xFF\xFE\0\0", 4), "UTF-32" },
    { QStringConverter::Utf32BE, QByteArrayView("\0\0\xFE\xFF", 4), "UTF-32" },
    { QStringConverter::Utf16LE, QByteArrayView("\xFF\xFE", 2), "UTF-16" },
    { QStringConverter::Utf16BE, QByteArrayView("\xFE\xFF", 2), "UTF-16" },
};

const WideEncoding* wideEncodingOf(QByteArrayView bytes)
{
    for (const WideEncoding& wide : WideEncodings) {
        if (bytes.startsWith(wide.bom))
            return &wide;
    }
    return nullptr;
}

QByteArray encodeWide(const WideEncoding& wide, const QString& text)
{
    QStringEncoder encoder(wide.encoding, QStringConverter::Flag::Stateless);
    const QByteArray body = encoder(text);
    return wide.bom.toByteArray() + body;
}

// What looking at the settings file found: its text in UTF-8 (a UTF-8 byte-order mark
// included), and its encoding when that is not UTF-8. A problem is said as the rest of a
// sentence about the file ("is larger than 1 MiB"), so that the same words serve
// problem() and the warning of a write. A file that was read may still have a problem
// that keeps it from being written.
struct Loaded {
    enum class State { Read, Absent, Refused };
    State state = State::Absent;
    QByteArray bytes;
    QString problem;
    const WideEncoding* wide = nullptr;
};

Loaded refused(const QString& problem)
{
    return { Loaded::State::Refused, {}, problem };
}

// Writing the file back is only safe when its bytes are exactly what its text encodes to:
// an odd last byte or a lone surrogate would be lost or changed.
void decodeWide(Loaded& loaded, const WideEncoding& wide)
{
    const QByteArrayView body = QByteArrayView(loaded.bytes).sliced(wide.bom.size());
    QStringDecoder decoder(
        wide.encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder(body);
    if (decoder.hasError() || encodeWide(wide, text) != loaded.bytes) {
        loaded.problem = QStringLiteral("is %1 encoded but holds bytes that are not valid %1, so it is read as far "
                                        "as it goes and never written")
                             .arg(QLatin1String(wide.name));
    }
    loaded.bytes = text.toUtf8();
    loaded.wide = &wide;
}

// Reads the file only when it is a regular file of at most MaxFileSize bytes, without ever
// blocking on it.
Loaded load(const QString& file)
{
    GuardedRead read = readGuarded(file, PrivateProfile::MaxFileSize);
    if (read.state == GuardedRead::State::Absent)
        return {};
    if (read.state == GuardedRead::State::Refused)
        return refused(read.problem);
    Loaded result { Loaded::State::Read, std::move(read.bytes), {}, nullptr };
    if (const WideEncoding* wide = wideEncodingOf(result.bytes))
        decodeWide(result, *wide);
    return result;
}

bool exists(const QString& file)
{
    struct stat st { };
    return ::lstat(QFile::encodeName(file).constData(), &st) == 0;
}

void warnFailure(const QString& file, const QString& reason)
{
    qWarning("Could not write the settings file %s: %s", qUtf8Printable(file), qUtf8Printable(reason));
}

// The key's value as read() gives it; std::nullopt when the section or the key is absent.
std::optional<QString> lookup(const Document& doc, const QString& section, const QString& key)
{
    const Location where = locate(doc, section);
    if (where.header < 0)
        return std::nullopt;
    const qsizetype index = findKey(doc, where, key);
    if (index < 0)
        return std::nullopt;

    QByteArrayView name;
    QByteArrayView value;
    keyLine(doc.content(index), &name, &value);
    QString text = fromUtf8(unquoted(value));
    if (text.size() > PrivateProfile::MaxValueLength) {
        // Never keep half of a character that takes two UTF-16 units.
        const bool splitsPair = text[PrivateProfile::MaxValueLength - 1].isHighSurrogate();
        text.truncate(splitsPair ? PrivateProfile::MaxValueLength - 1 : PrivateProfile::MaxValueLength);
    }
    return text;
}

using KeyValue = PrivateProfile::KeyValue;
using KeyChange = PrivateProfile::KeyChange;
using WriteResult = PrivateProfile::WriteResult;

struct Edit {
    QString section;
    QList<KeyValue> values;
    QList<KeyChange> conditions; // checked on the file as it is before the edit
};

// Names trimmed as the reader trims them; std::nullopt when one cannot be stored.
std::optional<Edit> cleaned(const QString& section, const QList<KeyValue>& values, const QList<KeyChange>& conditions)
{
    Edit edit { trimBlanks(section), values, conditions };
    if (!validSection(edit.section))
        return std::nullopt;
    for (KeyValue& change : edit.values) {
        change.key = trimBlanks(change.key);
        if (!validKey(change.key))
            return std::nullopt;
    }
    for (KeyChange& condition : edit.conditions) {
        condition.key = trimBlanks(condition.key);
        if (!validKey(condition.key))
            return std::nullopt;
    }
    return edit;
}

// The one locked read-modify-replace behind every write.
WriteResult update(const QString& file, const std::optional<Edit>& edit, QString* reason = nullptr)
{
    const auto failed = [&](const QString& why) {
        warnFailure(file, why);
        if (reason)
            *reason = why;
        return WriteResult::Failed;
    };
    if (!edit) {
        return failed(QStringLiteral("the section or key name cannot be stored"));
    }
    // Removing keys from a file that does not exist has nothing to do, when nothing is
    // expected to be there.
    const bool removalsOnly
        = std::all_of(edit->values.begin(), edit->values.end(), [](const KeyValue& change) { return !change.value; });
    const bool expectsNothing = std::all_of(edit->conditions.begin(), edit->conditions.end(),
        [](const KeyChange& condition) { return !condition.expected; });
    if (removalsOnly && expectsNothing && !exists(file))
        return WriteResult::Written;

    WriteLock lock(file + QStringLiteral(".lock"), std::chrono::milliseconds(lockWaitMs.load()));
    if (const auto failure = lock.acquire()) {
        return failed(*failure);
    }

    const Loaded loaded = load(file);
    if (!loaded.problem.isEmpty()) {
        return failed(QStringLiteral("it ") + loaded.problem);
    }
    const QByteArray& old = loaded.bytes;
    const Document before(old);
    for (const KeyChange& condition : edit->conditions) {
        if (lookup(before, edit->section, condition.key) != condition.expected)
            return WriteResult::Skipped;
    }
    QByteArray updated = old;
    for (const KeyValue& change : edit->values)
        updated = edited(Document(updated), edit->section, change.key, change.value);
    if (updated == old)
        return WriteResult::Written;
    if (loaded.wide)
        updated = encodeWide(*loaded.wide, fromUtf8(updated));
    // Past the limit the file would read as absent from then on.
    if (updated.size() > PrivateProfile::MaxFileSize) {
        return failed(QStringLiteral("it would grow larger than 1 MiB"));
    }
    if (const auto failure = replaceFile(file, updated)) {
        return failed(*failure);
    }
    return WriteResult::Written;
}

} // namespace

std::optional<QString> PrivateProfile::problem(const QString& file)
{
    const Loaded loaded = load(file);
    if (loaded.problem.isEmpty())
        return std::nullopt;
    return QStringLiteral("The settings file %1 %2.").arg(file, loaded.problem);
}

QString PrivateProfile::read(const QString& section, const QString& key, const QString& file)
{
    return readMany(section, { key }, file).front();
}

QStringList PrivateProfile::readMany(const QString& section, const QStringList& keys, const QString& file)
{
    QStringList values;
    values.reserve(keys.size());
    const Loaded loaded = load(file);
    if (loaded.state != Loaded::State::Read) {
        values.resize(keys.size());
        return values;
    }
    const Document document(loaded.bytes);
    const QString name = trimBlanks(section);
    for (const QString& key : keys)
        values.append(lookup(document, name, trimBlanks(key)).value_or(QString()));
    return values;
}

bool PrivateProfile::write(
    const QString& section, const QString& key, const std::optional<QString>& value, const QString& file)
{
    return update(file, cleaned(section, { { key, value } }, {})) == WriteResult::Written;
}

bool PrivateProfile::writeMany(
    const QString& section, const QList<KeyValue>& values, const QString& file, QString* reason)
{
    return update(file, cleaned(section, values, {}), reason) == WriteResult::Written;
}

PrivateProfile::WriteResult PrivateProfile::writeIfUnchanged(
    const QString& section, const QList<KeyChange>& changes, const QString& file)
{
    QList<KeyValue> values;
    values.reserve(changes.size());
    for (const KeyChange& change : changes)
        values.append({ change.key, change.value });
    return update(file, cleaned(section, values, changes));
}

std::chrono::milliseconds PrivateProfile::lockWait()
{
    return std::chrono::milliseconds(lockWaitMs.load());
}

void PrivateProfile::setLockWait(std::chrono::milliseconds wait)
{
    lockWaitMs = static_cast<int>(wait.count());
}

} // namespace platform
