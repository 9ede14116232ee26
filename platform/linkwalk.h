// The walk of the links on the way to a file: its folder, open, and its name
// there. A link is followed only when it belongs to this user or to root.
#pragma once

#include <QByteArray>

// Where the file lies once the links on the way to it are followed: its
// folder, open, and its name there, which is no link (and may not exist yet).
struct FilePlace
{
    static constexpr int ForeignLink = -2;

    int folder = -1;
    QByteArray name;
    int error = 0; // an errno, or ForeignLink
    QByteArray link; // with ForeignLink: the link refused

    FilePlace() = default;
    FilePlace(const FilePlace &) = delete;
    FilePlace &operator=(const FilePlace &) = delete;
    ~FilePlace();
    // Goes on into the folder to, which is no link.
    bool enter(const char *to);
};

// Follows the links of path; where it stops short, place.error says why.
void locate(FilePlace &place, const QByteArray &path);
