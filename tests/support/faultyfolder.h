// A folder in which saving a file fails, on a full disk or a read-only file
// system, and can be made to succeed again.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

enum class Fault { Full, ReadOnly };

// As root it is a small tmpfs, filled up or mounted read-only. Without that,
// a file size limit stands in for the full disk and permission bits for the
// read-only folder (which a user who may write anywhere ignores: the folder
// is then not ready, and the test skips).
class FaultyFolder
{
public:
    // From initTestCase(): as root, every mount from then on is this
    // process's own, in a mount namespace of its own, so that nothing is left
    // mounted whatever happens.
    static void allowMounts();

    // Puts `oldFile` in place as the folder's file, then turns the fault on.
    FaultyFolder(Fault fault, const QByteArray &oldFile);
    ~FaultyFolder();
    FaultyFolder(const FaultyFolder &) = delete;
    FaultyFolder &operator=(const FaultyFolder &) = delete;

    // The file is in place and the fault is on.
    bool isReady() const { return m_ready; }
    bool isMounted() const { return m_mounted; }
    // The folder that holds the file, and nothing else.
    QString path() const;
    QString filePath() const;
    // The system's words for the failure.
    QString reason() const;

    bool setFault(bool on);

private:
    static bool s_canMount;
    Fault m_fault;
    QTemporaryDir m_dir; // the mount point; the file's folder lies inside
    QByteArray m_mountPoint;
    bool m_mounted = false;
    bool m_ready = false;
    bool m_on = false;
    rlimit m_limit {};
};
