#pragma once

#include <QString>
#include <QtGlobal>

// The program's log. Every Qt message of every thread (qDebug, qInfo, qWarning, qCritical) becomes
// entries on the logger "debug", "information", "warning" or "critical" of the logging framework,
// which the properties file "log_conf.properties" sends to the log file. An entry reads
// "[function line] text" followed by two blanks; a message of several lines gives one entry per
// non-empty line, the first with the bracketed prefix, the last with the two blanks. Fatal messages
// are not logged.
//
// When the log file cannot be used (rejected properties file, no data folder, log folder that
// cannot be made, a failing write) entries go to standard error instead; logging never stops the
// program.
class OvMessageLogger {
public:
    // Configures logging from "log_conf.properties" beside the program (else in the installed share
    // folder) with the log file getAppDataPath() + "/logs/QX17B.log". Without a properties file it
    // configures the installed defaults (configureDefault), and installMessageLogger then says in
    // the log that the file is missing and where it was looked for. Call it once at start-up, after the application
    // object exists and the edition is known (the log lives in the data folder of the program's edition).
    static void init();

    // Configures logging from propertiesPath, pointing its file channel "trace" at logFilePath
    // (whose folder is made when missing). True when entries now go to that file; false when they go
    // to standard error, with the reason on standard error. May be called again to reconfigure.
    static bool configure(const QString& propertiesPath, const QString& logFilePath);
    // As configure, with the settings the installed properties file holds.
    static bool configureDefault(const QString& logFilePath);

    // The absolute path of the log file while entries go to it; empty while they go to standard error.
    static QString logFilePath();
};

// The Qt message handler (see OvMessageLogger). Any thread; entries of different threads never mix
// within a line.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// OvMessageLogger::init, then messageHandler becomes Qt's message handler and the libraries' debug
// output (calorix::debugOutput) goes into the log as debug entries, one per line without the line
// feed a library may add; the measurement family traced at every picture read is left out.
void installMessageLogger();
