/*
 * Makes saving a file fail on demand and succeed again. The constructor lays a small tmpfs over
 * the temporary folder if allowMounts() succeeded earlier, writes the old file, then switches the
 * fault on. setFault() picks one of four mechanisms from the kind of fault and whether that mount
 * worked, and the destructor reverses it.
 */
#include "faultyfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *Options = "size=64k";

} // namespace

bool FaultyFolder::s_canMount = false;

void FaultyFolder::allowMounts()
{
    // The order matters: a new namespace still shares mount events with the old one until its tree
    // is made private.
    s_canMount = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0
        && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

FaultyFolder::FaultyFolder(Fault fault, const QByteArray &oldFile)
    : m_fault(fault)
    , m_mountPoint(QFile::encodeName(m_dir.path()))
{
    // Mounted before anything is created, as files made earlier would lie hidden beneath the
    // mount.
    if (s_canMount && ::mount("tmpfs", m_mountPoint.constData(), "tmpfs", 0, Options) == 0)
        m_mounted = true;
    if (!QDir(m_dir.path()).mkdir(QStringLiteral("files")))
        return;
    QFile f(filePath());
    if (!f.open(QIODevice::WriteOnly) || f.write(oldFile) != oldFile.size())
        return;
    f.close();
    m_ready = setFault(true);
}

FaultyFolder::~FaultyFolder()
{
    // The size limit belongs to the whole process, and a read-only folder would keep m_dir from
    // removing its contents.
    setFault(false);
    if (m_mounted)
        ::umount2(m_mountPoint.constData(), MNT_DETACH);
}

QString FaultyFolder::path() const
{
    return m_dir.filePath(QStringLiteral("files"));
}

QString FaultyFolder::filePath() const
{
    return path() + QStringLiteral("/spellart.ini");
}

QString FaultyFolder::reason() const
{
    int error = EACCES;
    if (m_fault == Fault::Full)
        error = m_mounted ? ENOSPC : EFBIG;
    else if (m_mounted)
        error = EROFS;
    return QString::fromLocal8Bit(std::strerror(error));
}

bool FaultyFolder::setFault(bool on)
{
    // Switching on twice would overwrite the saved m_limit with the small one.
    if (on == m_on)
        return true;
    bool done = false;
    if (m_fault == Fault::Full && m_mounted) {
        // Beside the file's folder, so that a listing of it shows the file alone.
        const QString filler = m_dir.filePath(QStringLiteral("filler"));
        if (on) {
            QFile f(filler);
            // Unbuffered, so that the failure surfaces in write() itself; at most 16 blocks of
            // 4096 bytes fit in 64k.
            if (f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
                const QByteArray block(4096, 'x');
                while (f.write(block) > 0) {
                }
                done = f.error() != QFileDevice::NoError;
            }
        } else {
            done = QFile::remove(filler);
        }
    } else if (m_fault == Fault::Full) {
        if (on) {
            ::getrlimit(RLIMIT_FSIZE, &m_limit);
            // A write past the limit then fails instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = m_limit;
            // The hard limit stays, so the soft one can be raised again without privilege. A
            // 40-byte save stops after 16 bytes with EFBIG.
            small.rlim_cur = 16;
            done = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
        } else {
            done = ::setrlimit(RLIMIT_FSIZE, &m_limit) == 0;
        }
    } else if (m_mounted) {
        const unsigned long flags = MS_REMOUNT | (on ? static_cast<unsigned long>(MS_RDONLY) : 0UL);
        done = ::mount("tmpfs", m_mountPoint.constData(), "tmpfs", flags, Options) == 0;
    } else {
        const QByteArray folder = QFile::encodeName(path());
        done = ::chmod(folder.constData(), on ? 0555 : 0755) == 0;
        if (done && on) {
            // A user who may write anyway gets no fault from the bits.
            const QString probe = path() + QStringLiteral("/probe");
            if (QFile(probe).open(QIODevice::WriteOnly)) {
                QFile::remove(probe);
                ::chmod(folder.constData(), 0755);
                done = false;
            }
        }
    }
    // A failed switch leaves m_on alone, so the next call tries again.
    if (done)
        m_on = on;
    return done;
}
