// The owner-checked walk of the links on the way to a file.
#include "platform/linkwalk.h"

#include <QList>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Resolves a path part by part, looking each one up relative to an open descriptor of the folder
// reached so far. locate() enters folders through enter(), puts a link's target in front of the
// parts still left, and ends at the last part that is no link. It needs a fresh FilePlace, because
// it overwrites the descriptor without closing an earlier one.
FilePlace::~FilePlace()
{
    if (folder >= 0)
        ::close(folder);
}

// The old folder is closed only once the new one is open, so a failure leaves the place where it
// was.
bool FilePlace::enter(const char *to)
{
    const int next = ::openat(folder, to, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) {
        error = errno;
        return false;
    }
    ::close(folder);
    folder = next;
    return true;
}

void locate(FilePlace &place, const QByteArray &path)
{
    place.folder = ::open(path.startsWith('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (place.folder < 0) {
        place.error = errno;
        return;
    }
    QByteArray walked = path.startsWith('/') ? QByteArray("/") : QByteArray();
    QList<QByteArray> left = path.split('/');
    left.removeAll(QByteArray());
    left.removeAll(QByteArray("."));
    if (left.isEmpty()) {
        place.name = ".";
        return;
    }
    const uid_t self = ::geteuid();
    for (int links = 0; !left.isEmpty();) {
        const QByteArray part = left.takeFirst();
        struct stat status {};
        if (::fstatat(place.folder, part.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Only the last part may be missing, as for a file yet to be created.
            if (errno == ENOENT && left.isEmpty()) {
                place.name = part;
                return;
            }
            place.error = errno;
            return;
        }
        if (S_ISLNK(status.st_mode)) {
            if (status.st_uid != self && status.st_uid != 0) {
                place.error = FilePlace::ForeignLink;
                place.link = walked + part;
                return;
            }
            // Counted over the whole walk, so links that form a circle end at the 41st.
            if (++links > 40) {
                place.error = ELOOP;
                return;
            }
            QByteArray to(PATH_MAX, Qt::Uninitialized);
            const ssize_t n = ::readlinkat(place.folder, part.constData(), to.data(), size_t(to.size()));
            // A completely filled buffer may hold a cut-off target, so it counts as too long.
            if (n <= 0 || n == to.size()) {
                place.error = n < 0 ? errno : n == 0 ? ENOENT : ENAMETOOLONG;
                return;
            }
            to.truncate(n);
            // An absolute link starts again at the root; a relative one goes on
            // from the link's own folder.
            if (to.startsWith('/')) {
                if (!place.enter("/"))
                    return;
                walked = "/";
            }
            QList<QByteArray> parts = to.split('/');
            parts.removeAll(QByteArray());
            parts.removeAll(QByteArray("."));
            // A link to "/" leaves no parts; "." stands for the folder itself.
            if (parts.isEmpty())
                parts.append(".");
            // With "c" left, a link to "a/b" gives a, b, c.
            left = parts + left;
            continue;
        }
        if (left.isEmpty()) {
            place.name = part;
            return;
        }
        if (!S_ISDIR(status.st_mode)) {
            place.error = ENOTDIR;
            return;
        }
        if (!place.enter(part.constData()))
            return;
        walked += part + '/';
    }
}
