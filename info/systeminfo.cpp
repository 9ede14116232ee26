// The About box's memory figures and their captions.
#include "info/systeminfo.h"

#include "platform/translations.h"

#include <QLocale>

QString SystemInfo::numberText(qint64 value)
{
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

QString SystemInfo::groupedDigits(quint64 value)
{
    // "#" shows no leading zeros; a zero is still shown as 0, as a player
    // would expect of a memory figure.
    const QString digits = QString::number(value);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return grouped;
}

QString SystemInfo::systemFreeCaption(qint32 percent)
{
    return numberText(percent) + QLatin1Char('%');
}

QString SystemInfo::physMemCaption(quint64 bytes)
{
    // In a translation, the digits are grouped as the player's language groups them.
    const quint64 kilobytes = bytes / 1024;
    const QString digits = Translations::current().isEmpty() ? groupedDigits(kilobytes) : QLocale().toString(kilobytes);
    return digits + QLatin1Char(' ') + tr("KB");
}

SystemInfo::Captions SystemInfo::CheckResources(qint32 &Percent, quint64 &BytesPhys, quint64 & /*FreePhys*/,
                                                quint64 & /*BytePage*/, quint64 & /*FreePage*/,
                                                quint64 & /*UserBytes*/, quint64 & /*FreeUser*/,
                                                const MemoryQuery &query)
{
    MemoryStatus status;
    status.dwLength = sizeof(MemoryStatus);
    if (query)
        query(status);
    else
        GlobalMemoryStatus(status);

    Percent = qint32(status.dwMemoryLoad);
    // The whole 64-bit count: a 32-bit one would wrap above 4 GiB.
    BytesPhys = status.dwTotalPhys;
    return {systemFreeCaption(Percent), physMemCaption(BytesPhys)};
}
