// The global settings and records: what the settings file keeps between runs.
#pragma once

#include <QString>

#include <array>

struct Records
{
    enum Field { Name = 0, ScoreText = 1, DateText = 2 };

    // The values before the settings file is read; ReadInit supplies the
    // defaults of a missing file (3 minutes, Close Link, Single).
    QString LongestWord;
    QString RecordHolder;
    float GameMinutes = 0;
    bool CloseLinks = false;
    bool MultiLetters = false;
    // HighScores[rank - 1][field]; rank 1 is the best.
    std::array<std::array<QString, 3>, 10> HighScores;

    bool operator==(const Records &) const = default;
};
