// The safe replace of a file: the walk of the links, the folder's lock, the
// temporary file of each replace and the swap that puts it in place.
//
// Every replace writes a temporary file of its own, ".<name>.new.XXXXXXXX",
// created exclusively beside the file, so that nothing another copy or another
// user puts in the folder can stop, remove or redirect it. It is held with a
// shared flock while in use: the leftover sweep takes only files it can lock
// exclusively, so it never removes a file another copy is still writing (a
// file system without locks keeps its leftovers, which harms nothing: no one
// reads them).
//
// The new file goes in place with renameat2(RENAME_EXCHANGE), and what came
// out is looked at: when it is not the file that was read (another copy
// saved meanwhile, with the folder's lock held elsewhere), it is swapped back
// at once and handed to the caller to take in before the next try. So a file
// is only ever replaced by one made from it, and no copy's entries are lost;
// the one moment out of turn is the few microseconds in which the new file
// stands in place before it is swapped back.
// Where no file stands yet, RENAME_NOREPLACE does the same. On a file system
// without either, device, inode, size and times are checked just before a
// plain rename, which leaves a window of a few microseconds.
#include "platform/safereplace.h"

#include "platform/linkwalk.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h> // renameat2
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(int(SafeReplace::ForeignLink) == FilePlace::ForeignLink);

namespace {

// A write past a file-size limit raises SIGXFSZ, which would end the program
// on the spot; ignored, the write fails with EFBIG like any other.
class NoSizeSignal
{
public:
    NoSizeSignal()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        m_saved = ::sigaction(SIGXFSZ, &ignore, &m_old) == 0;
    }
    ~NoSizeSignal()
    {
        if (m_saved)
            ::sigaction(SIGXFSZ, &m_old, nullptr);
    }
    NoSizeSignal(const NoSizeSignal &) = delete;
    NoSizeSignal &operator=(const NoSizeSignal &) = delete;

private:
    struct sigaction m_old = {};
    bool m_saved = false;
};

// The temporary names: the legacy fixed one that older saves used, and
// ".<name>.new." with eight letters or digits.
constexpr int SuffixLength = 8;
constexpr char SuffixLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

QByteArray temporaryName(const QByteArray &name)
{
    QByteArray suffix(SuffixLength, Qt::Uninitialized);
    for (char &c : suffix)
        c = SuffixLetters[QRandomGenerator::system()->bounded(int(sizeof SuffixLetters - 1))];
    return '.' + name + ".new." + suffix;
}

bool isTemporaryName(const QByteArray &candidate, const QByteArray &name)
{
    const QByteArray stem = '.' + name + ".new";
    if (candidate == stem)
        return true;
    if (candidate.size() != stem.size() + 1 + SuffixLength || !candidate.startsWith(stem + '.'))
        return false;
    for (const char c : candidate.right(SuffixLength)) {
        if (!std::strchr(SuffixLetters, c) || c == 0)
            return false;
    }
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool sameTime(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

SafeReplace::SafeReplace(const QString &path)
{
    FilePlace place;
    locate(place, QFile::encodeName(path));
    m_placeFailure = {place.error, place.link};
    std::swap(m_folder, place.folder);
    m_name = place.name;
}

SafeReplace::~SafeReplace()
{
    closeAll();
    closeFd(m_lock); // and with it the lock
    closeFd(m_folder);
}

void SafeReplace::closeAll()
{
    closeFd(m_reading.fd);
    for (Open &pending : m_pending)
        closeFd(pending.fd);
    m_pending.clear();
}

int SafeReplace::lock(std::chrono::milliseconds wait)
{
    if (m_placeFailure)
        return m_placeFailure.error;
    if (m_lock >= 0)
        return 0;
    const int fd = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    constexpr std::chrono::milliseconds Step(10);
    for (auto waited = std::chrono::milliseconds(0);; waited += Step) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_lock = fd;
            return 0;
        }
        const int error = errno;
        if (error != EWOULDBLOCK || waited >= wait) {
            ::close(fd);
            return error;
        }
        std::this_thread::sleep_for(Step);
    }
}

int SafeReplace::removeLeftovers()
{
    if (m_placeFailure)
        return m_placeFailure.error;
    if (m_lock < 0)
        return EWOULDBLOCK;
    const int listing = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return errno;
    DIR *dir = ::fdopendir(listing);
    if (!dir) {
        const int error = errno;
        ::close(listing);
        return error;
    }
    int first = 0;
    auto note = [&first](int error) {
        if (!first && error != ENOENT)
            first = error;
    };
    const uid_t self = ::geteuid();
    for (errno = 0; const dirent *entry = ::readdir(dir); errno = 0) {
        const QByteArray candidate(entry->d_name);
        if (!isTemporaryName(candidate, m_name))
            continue;
        struct stat named {};
        if (::fstatat(m_folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0) {
            note(errno);
            continue;
        }
        // Another user's file (or folder, or link) of that name is not ours to remove.
        if (!S_ISREG(named.st_mode) || named.st_uid != self)
            continue;
        const int fd = ::openat(m_folder, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            note(errno);
            continue;
        }
        struct stat held {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) // in use, or no locks here: it stays
                note(errno);
        } else if (::fstat(fd, &held) == 0
                   && ::fstatat(m_folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0
                   && sameFile(held, named)) {
            if (::unlinkat(m_folder, entry->d_name, 0) != 0)
                note(errno);
        }
        ::close(fd);
    }
    note(errno);
    ::closedir(dir);
    return first;
}

SafeReplace::Open SafeReplace::openName(const QByteArray &name) const
{
    Open result;
    result.identity = identityAt(name);
    if (!result.identity.regular)
        return result;
    // The open never waits, should a FIFO take the file's place after the test.
    const int fd = ::openat(m_folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) // a link took its place
            result.identity.regular = false;
        return result; // there, but unreadable: read as empty
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        result.identity.regular = false;
        return result;
    }
    result.identity = identityOf(status);
    // Held, no leftover sweep removes it while it stands at a temporary name.
    ::flock(fd, LOCK_SH | LOCK_NB);
    result.fd = fd;
    return result;
}

SafeReplace::Identity SafeReplace::identityOf(const struct stat &status)
{
    Identity identity;
    identity.exists = true;
    identity.regular = S_ISREG(status.st_mode);
    identity.mode = status.st_mode;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modified = status.st_mtim;
    identity.changed = status.st_ctim;
    return identity;
}

SafeReplace::Identity SafeReplace::identityAt(const QByteArray &name) const
{
    struct stat status {};
    if (::fstatat(m_folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        Identity none;
        none.error = errno == ENOENT ? 0 : errno;
        return none;
    }
    return identityOf(status);
}

bool SafeReplace::Identity::sameAs(const Identity &other, bool withChangeTime) const
{
    if (exists != other.exists)
        return false;
    if (!exists)
        return true;
    return device == other.device && inode == other.inode && size == other.size
        && sameTime(modified, other.modified) && (!withChangeTime || sameTime(changed, other.changed));
}

bool SafeReplace::open()
{
    closeAll();
    if (m_placeFailure) {
        m_expected = {};
        return false;
    }
    m_reading = openName(m_name);
    m_readError = 0;
    m_expected = m_reading.identity;
    return m_reading.identity.regular;
}

qint64 SafeReplace::read(char *to, qint64 size)
{
    if (m_reading.fd < 0)
        return 0;
    for (;;) {
        const ssize_t n = ::read(m_reading.fd, to, size_t(size));
        if (n >= 0)
            return n;
        if (errno != EINTR) {
            m_readError = errno;
            return 0;
        }
    }
}

bool SafeReplace::takeNext()
{
    closeFd(m_reading.fd);
    if (m_pending.empty())
        return false;
    m_reading = m_pending.front();
    m_pending.erase(m_pending.begin());
    m_readError = 0;
    return true;
}

SafeReplace::Outcome SafeReplace::failed(int error)
{
    m_failure = {error, {}};
    return Outcome::Failed;
}

SafeReplace::Outcome SafeReplace::changedTo(Open current)
{
    m_expected = current.identity;
    if (current.identity.regular)
        m_pending.push_back(current);
    return Outcome::Changed;
}

SafeReplace::Outcome SafeReplace::replace(QByteArrayView bytes)
{
    m_failure = {};
    m_syncError = 0;
    m_stoodInPlace = false;
    closeAll();
    if (m_placeFailure) {
        m_failure = m_placeFailure;
        return Outcome::Failed;
    }
    const Identity now = identityAt(m_name);
    if (now.error)
        return failed(now.error);
    if (now.exists && !now.regular) // a rename would replace a folder, FIFO, device or link
        return failed(NotRegular);
    if (!now.sameAs(m_expected, true))
        return changedTo(openName(m_name));

    NoSizeSignal noSizeSignal;
    QByteArray temporary;
    int fd = -1;
    for (int tries = 0; fd < 0; ++tries) {
        temporary = temporaryName(m_name);
        fd = ::openat(m_folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      now.exists ? 0600 : 0666);
        if (fd < 0 && (errno != EEXIST || tries == 100))
            return failed(errno);
    }
    // Marks it in use for every other copy's leftover sweep; without locks
    // on this file system no sweep removes it either.
    ::flock(fd, LOCK_SH | LOCK_NB);

    // Every step is checked: a short write or a failed sync must never let a
    // cut file replace the old one.
    int error = 0;
    if (now.exists && ::fchmod(fd, now.mode & 07777) != 0) // the file keeps its permissions
        error = errno;
    for (qsizetype done = 0; done < bytes.size() && !error;) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            error = ENOSPC;
        else if (errno != EINTR)
            error = errno;
    }
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (error) {
        ::unlinkat(m_folder, temporary.constData(), 0);
        ::close(fd);
        return failed(error);
    }
    const Outcome outcome = swapIn(fd, temporary);
    // Kept open until now, so that no sweep takes it before it is in place;
    // after a successful fsync a close has nothing left to report.
    ::close(fd);
    if (outcome != Outcome::Replaced)
        return outcome;

    // The rename itself survives a power cut only once the folder is synced.
    const int folder = ::openat(m_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        m_syncError = errno;
    } else {
        if (::fsync(folder) != 0)
            m_syncError = errno;
        ::close(folder);
    }
    return Outcome::Replaced;
}

SafeReplace::Outcome SafeReplace::swapIn(int fd, const QByteArray &temporary)
{
    const char *const name = m_name.constData();
    const char *const temp = temporary.constData();
    auto giveUp = [&](int error) {
        ::unlinkat(m_folder, temp, 0);
        return failed(error);
    };
    struct stat ours {};
    if (::fstat(fd, &ours) != 0)
        return giveUp(errno);

    if (!m_expected.exists) {
        if (::renameat2(m_folder, temp, m_folder, name, RENAME_NOREPLACE) == 0) {
            m_expected = identityOf(ours);
            return Outcome::Replaced;
        }
        if (errno == EEXIST) {
            ::unlinkat(m_folder, temp, 0);
            return changedTo(openName(m_name));
        }
    } else if (Open guard = openName(m_name);
               ::renameat2(m_folder, temp, m_folder, name, RENAME_EXCHANGE) == 0) {
        // The file swapped out was held (and so marked in use) before the
        // swap, so no other copy's sweep takes it from its temporary name
        // before it is looked at or swapped back.
        m_stoodInPlace = true;
        Open out = openName(temporary);
        closeFd(guard.fd);
        // A swap changes both files' change times; their contents' times stay.
        if (out.identity.sameAs(m_expected, false)) {
            closeFd(out.fd);
            m_expected = identityOf(ours);
            // Should the old file stay, it is a leftover that the next sweep takes.
            ::unlinkat(m_folder, temp, 0);
            return Outcome::Replaced;
        }
        // Another copy saved meanwhile: its file goes back in place at once,
        // and this one is made again from it.
        if (::renameat2(m_folder, temp, m_folder, name, RENAME_EXCHANGE) != 0) {
            // Ours stays in place; what came out is still taken in next.
            m_expected = identityOf(ours);
            if (out.identity.regular)
                m_pending.push_back(out);
            return Outcome::Changed;
        }
        struct stat back {};
        if (::fstatat(m_folder, temp, &back, AT_SYMLINK_NOFOLLOW) == 0 && !sameFile(back, ours)) {
            // Ours was replaced in the moment it stood there: what replaced it
            // is taken in too.
            if (const Open replacing = openName(temporary); replacing.identity.regular)
                m_pending.push_back(replacing);
        }
        ::unlinkat(m_folder, temp, 0);
        if (out.fd >= 0) {
            struct stat now {};
            if (::fstat(out.fd, &now) == 0)
                out.identity = identityOf(now);
        }
        m_expected = out.identity;
        if (out.identity.regular)
            m_pending.insert(m_pending.begin(), out);
        return Outcome::Changed;
    } else if (errno == ENOENT) { // the file went away meanwhile
        ::unlinkat(m_folder, temp, 0);
        return changedTo(openName(m_name));
    }
    if (errno != EINVAL && errno != ENOSYS)
        return giveUp(errno);

    // No swap on this file system: the same check just before a plain rename.
    if (!identityAt(m_name).sameAs(m_expected, true)) {
        ::unlinkat(m_folder, temp, 0);
        return changedTo(openName(m_name));
    }
    if (::renameat(m_folder, temp, m_folder, name) != 0)
        return giveUp(errno);
    m_expected = identityOf(ours);
    return Outcome::Replaced;
}
