#pragma once

// The process's memory as the benchmarks report it.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

// The process's peak resident set so far (VmHWM), in kB; 0 when it cannot be read.
inline qint64 peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QTextStream lines(&status);
    for (QString line = lines.readLine(); !line.isNull(); line = lines.readLine()) {
        if (line.startsWith(QLatin1String("VmHWM:")))
            return line.mid(6).trimmed().split(QLatin1Char(' ')).first().toLongLong();
    }
    return 0;
}
