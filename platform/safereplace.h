// Replacing a file whole in a folder that other people and other copies of the
// program may share: the owner-checked walk of the links on the way to it, the
// folder's lock, a temporary file of its own for every replace, synced and
// swapped in only while the file there is still the one that was read.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

class SafeReplace
{
public:
    // What stopped a step: the system's error number, or one of these.
    enum Error : int {
        ForeignLink = -2, // a link on the way belongs to another user (not root)
        NotRegular = -3, // a folder, FIFO, device or link stands where the file goes
    };
    struct Failure
    {
        int error = 0;
        QByteArray link; // with ForeignLink: the link refused, as far as the walk went
        explicit operator bool() const { return error != 0; }
    };

    // Walks the links on the way to path; nothing is opened for writing yet.
    // A link is followed only when it belongs to this user or to root: any
    // other may have been planted in a shared folder to have the program read
    // or replace a file it points to.
    explicit SafeReplace(const QString &path);
    ~SafeReplace();
    SafeReplace(const SafeReplace &) = delete;
    SafeReplace &operator=(const SafeReplace &) = delete;

    // Where the walk stopped, if it stopped short of the file's folder.
    const Failure &placeFailure() const { return m_placeFailure; }

    // Takes the folder's lock, so that copies saving at once take turns,
    // waiting at most `wait` for whoever holds it; kept until destruction.
    // 0, or the system's error (EWOULDBLOCK: held elsewhere all the while).
    int lock(std::chrono::milliseconds wait);

    // Removes what interrupted replaces of this user left beside the file: its
    // own temporary names, owned by this user, that no one holds open. Only
    // while the folder's lock is held (EWOULDBLOCK otherwise, nothing
    // removed): without it another copy may be in the middle of a swap, and
    // the file it swapped out stands at one of those names for a moment.
    // 0, or the first error met; whatever could not be removed stays.
    int removeLeftovers();

    // Opens the file as it now stands, to be read with read(); replace() then
    // puts the new file in place only while this is still the file there.
    // False when there is nothing to read: no file, or anything but a regular
    // file. A regular file that cannot be opened counts as one that is empty.
    bool open();
    // Up to size bytes of the file open() opened, or of the next file that
    // takeNext() gives; 0 at its end or on an error.
    qint64 read(char *to, qint64 size);
    // 0, or the system's error that cut short the reading of that file.
    int readError() const { return m_readError; }

    enum class Outcome {
        Replaced,
        // Another file took the place of the one open() opened: nothing of
        // this replace is left in place, and takeNext() gives what came in
        // meanwhile, to be read and taken into the bytes of the next replace().
        Changed,
        Failed,
    };
    Outcome replace(QByteArrayView bytes);
    // After Changed: makes the next file to take in the one read() reads;
    // false when there is none left.
    bool takeNext();
    // After Changed: whether this replace's file stood in place for a moment,
    // swapped in before the other copy's file was found and swapped back;
    // another copy may have read it then and saved what it read.
    bool stoodInPlace() const { return m_stoodInPlace; }
    // What stopped the last replace() when it failed.
    const Failure &failure() const { return m_failure; }
    // After Replaced: 0 when the folder was synced, so that the new name
    // survives a power cut, or the system's error.
    int syncError() const { return m_syncError; }

private:
    struct Identity
    {
        int error = 0; // when the name could not be looked at
        bool exists = false;
        bool regular = false;
        mode_t mode = 0;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        struct timespec modified {};
        struct timespec changed {};

        // The same file with the same contents: device, inode, size and
        // modification time, and the change time unless a swap just changed it.
        bool sameAs(const Identity &other, bool withChangeTime) const;
    };
    struct Open
    {
        int fd = -1;
        Identity identity;
    };

    static Identity identityOf(const struct stat &status);
    Outcome failed(int error);
    Outcome changedTo(Open current);
    Open openName(const QByteArray &name) const;
    Identity identityAt(const QByteArray &name) const;
    Outcome swapIn(int fd, const QByteArray &temporary);
    void closeAll();

    bool m_stoodInPlace = false;
    int m_folder = -1; // O_PATH
    QByteArray m_name;
    Failure m_placeFailure;
    int m_lock = -1;
    Open m_reading; // what read() reads
    int m_readError = 0;
    Identity m_expected; // what replace() may replace
    std::vector<Open> m_pending; // what takeNext() gives
    Failure m_failure;
    int m_syncError = 0;
};
