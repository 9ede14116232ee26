// The settings file's 35 lines: the bytes for the values and the values of
// any bytes. Pure: no file, no locale, no clock.
#pragma once

#include "records/linereader.h"
#include "records/records.h"

#include <QByteArray>
#include <QString>

class SettingsFormat
{
public:
    static constexpr int LineCount = 35;
    // Longer lines are cut to this many bytes when read.
    static constexpr qsizetype LineLimit = 256 * 1024;
    // What 35 lines of LineLimit bytes and their line ends hold; reading never
    // goes beyond, whatever the file holds.
    static constexpr qint64 ReadLimit = LineCount * (LineLimit + 2);

    static QByteArray serialize(const Records &records);
    // Every line whose value cannot be read keeps what records held.
    static void parse(Records &records, const QByteArray &bytes);
    static void parse(Records &records, const LineReader::Source &source);

    // A text as one line of the file: CR and LF become blanks, so that no
    // value can split a line.
    static QString singleLine(QString text);
};
