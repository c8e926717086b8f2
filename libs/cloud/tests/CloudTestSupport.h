#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace cloudtest {

// Secrets the tests hand to the library. The test main captures every debug line and Qt message of
// the run and fails it if any of them shows up there.
inline const std::string kPassword = "p\xc3\xa4ssw\xc3\xb6rd-7";
inline const std::string kPasswordDigest = "820e36a4dcf4baf345d1ea01fb334949"; // MD5, worked out apart
inline const std::string kToken = "tok-9f2c61d0e4";
inline const std::string kOtherToken = "tok-b7e1337aa0";
inline const std::string kKeyId = "Zt4Pq8Lm2Xc6Vb1N";
inline const std::string kKeySecret = "kR8vN2qL5tY9wE3uI6oP1aS4dF7gH0";
inline const std::string kDefaultKeySecret = "pW3kT8nQ5vY2cH7mJ4rD9sG6bL1xF0";

std::vector<std::string> secrets();

// Debug lines and Qt messages captured since the run started.
QStringList capturedDiagnostics();

// One request as the fake cloud recorded it.
struct Record {
    QJsonObject entry;

    QString path() const { return entry.value("path").toString(); }
    QString verdict() const { return entry.value("verdict").toString(); }
    QString body() const { return entry.value("body").toString(); }
    QString header(const QString& name) const;
    QList<QPair<QString, QString>> fields() const;
    QString field(const QString& name) const;
};

QList<Record> parseRecords(const std::vector<std::string>& lines);

} // namespace cloudtest
