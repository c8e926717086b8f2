#include "Utils/Logger/OvMessageLogger.h"

#include "Common/AppPaths.h"

#include "calorix/common/DebugOutput.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <Poco/AutoPtr.h>
#include <Poco/Exception.h>
#include <Poco/LogStream.h>
#include <Poco/Logger.h>
#include <Poco/Path.h>
#include <Poco/Util/LoggingConfigurator.h>
#include <Poco/Util/PropertyFileConfiguration.h>

#include "AppBuildConfig.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace {

const char* const kPropertiesFileName = "log_conf.properties";
const char* const kTraceChannelPath = "logging.channels.trace.path";

// What the installed log_conf.properties says, for an installation that lost it.
const char* const kDefaultProperties = "logging.formatters.entry.class = PatternFormatter\n"
                                       "logging.formatters.entry.pattern = %Y-%m-%d %H:%M:%S.%i [%s] %t\n"
                                       "logging.formatters.entry.times = local\n"
                                       "logging.channels.trace.class = FileChannel\n"
                                       "logging.channels.trace.path = logs/QX17B.log\n"
                                       "logging.channels.trace.formatter = entry\n"
                                       "logging.channels.trace.flush = true\n"
                                       "logging.channels.trace.rotation = 10 M\n"
                                       "logging.channels.trace.archive = number\n"
                                       "logging.channels.trace.purgeCount = 5\n"
                                       "logging.loggers.root.channel = trace\n"
                                       "logging.loggers.root.level = debug\n";

// Logger name and priority of each logged message type; fatal messages have none.
struct LogLevel {
    QtMsgType type;
    const char* loggerName;
    Poco::Message::Priority priority;
};
constexpr std::array<LogLevel, 4> kLogLevels{{
    {QtDebugMsg, "debug", Poco::Message::PRIO_DEBUG},
    {QtInfoMsg, "information", Poco::Message::PRIO_INFORMATION},
    {QtWarningMsg, "warning", Poco::Message::PRIO_WARNING},
    {QtCriticalMsg, "critical", Poco::Message::PRIO_CRITICAL},
}};

// Everything the handler shares between threads. Never destroyed: messages may still arrive while
// static objects are torn down at exit.
struct LoggingState {
    std::mutex mutex;
    bool isLoggingToFile = false;
    QString logFilePath;
    // Created once, with the first configuration, and kept for the rest of the process.
    std::array<Poco::LogStream*, kLogLevels.size()> streams{};
    bool isExitHookRegistered = false;
    // Said in the log once the handler is installed: how logging was set up when that was not as
    // installed.
    QString startNote;
};

LoggingState& loggingState()
{
    static LoggingState* const state = new LoggingState;
    return *state;
}

// The logging framework tears its loggers down at exit; from then on entries go to standard error.
void stopFileLoggingAtExit()
{
    LoggingState& state = loggingState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.isLoggingToFile = false;
}

void writeLogLineToStandardError(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// "void Class::method(int)" -> "Class::method": the text between the last blank before the first
// "(" and that "("; the whole signature when either is missing.
std::string logFunctionName(const char* signature)
{
    if (!signature)
        return std::string();
    const std::string text(signature);
    const std::size_t parenthesis = text.find('(');
    if (parenthesis == std::string::npos)
        return text;
    const std::size_t blank = text.rfind(' ', parenthesis);
    if (blank == std::string::npos)
        return text;
    return text.substr(blank + 1, parenthesis - blank - 1);
}

std::string logEntryText(const QMessageLogContext& context, const QString& message)
{
    const QByteArray text = message.toUtf8();
    std::string entry;
    entry.reserve(static_cast<std::size_t>(text.size()) + 64);
    entry += '[';
    entry += logFunctionName(context.function);
    entry += ' ';
    entry += std::to_string(context.line);
    entry += "] ";
    entry.append(text.constData(), static_cast<std::size_t>(text.size()));
    entry += "  ";
    return entry;
}

std::size_t logLevelIndexOf(QtMsgType type)
{
    for (std::size_t index = 0; index < kLogLevels.size(); ++index) {
        if (kLogLevels[index].type == type)
            return index;
    }
    return kLogLevels.size();
}

// Loggers that exist already keep their old channel when the configuration changes; the four of the
// handler follow the root logger unless the file configures them by name.
void alignLevelLoggersWithRoot(const Poco::Util::AbstractConfiguration& configuration)
{
    std::set<std::string> namedLoggers;
    Poco::Util::AbstractConfiguration::Keys loggerKeys;
    configuration.keys("logging.loggers", loggerKeys);
    for (const std::string& key : loggerKeys)
        namedLoggers.insert(configuration.getString("logging.loggers." + key + ".name", ""));
    Poco::Logger& root = Poco::Logger::root();
    for (const LogLevel& level : kLogLevels) {
        if (namedLoggers.count(level.loggerName))
            continue;
        Poco::Logger& logger = Poco::Logger::get(level.loggerName);
        logger.setChannel(root.getChannel());
        logger.setLevel(root.getLevel());
    }
}

// Where the properties file may be: beside the program (the build tree), then the installed share folder.
QStringList logPropertiesCandidates()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (programFolder.isEmpty())
        return {};
    return {
        programFolder + QLatin1Char('/') + QLatin1String(kPropertiesFileName),
        QDir::cleanPath(programFolder + QLatin1Char('/') + QLatin1String(CALORIX_SHARE_DIR_FROM_PROGRAM) +
                        QLatin1Char('/') + QLatin1String(kPropertiesFileName)),
    };
}

} // namespace

namespace {

bool configureFrom(const QString& propertiesPath, const QString& logFilePath,
                   const std::function<Poco::AutoPtr<Poco::Util::PropertyFileConfiguration>()>& readConfiguration)
{
    LoggingState& state = loggingState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.isLoggingToFile = false;
    state.logFilePath.clear();
    try {
        Poco::AutoPtr<Poco::Util::PropertyFileConfiguration> configuration = readConfiguration();
        configuration->setString(kTraceChannelPath, logFilePath.toUtf8().toStdString());

        Poco::Path absolute(configuration->getString(kTraceChannelPath));
        absolute.makeAbsolute();
        const QString absolutePath = QString::fromStdString(absolute.toString());
        const QString folder = QFileInfo(absolutePath).absolutePath();
        if (!QDir().mkpath(folder)) {
            writeLogLineToStandardError("logging to standard error: cannot create the log folder " +
                                        folder.toStdString());
            return false;
        }
        configuration->setString(kTraceChannelPath, absolute.toString());

        Poco::Util::LoggingConfigurator().configure(configuration);
        alignLevelLoggersWithRoot(*configuration);
        for (std::size_t index = 0; index < kLogLevels.size(); ++index) {
            if (!state.streams[index]) {
                state.streams[index] =
                    new Poco::LogStream(Poco::Logger::get(kLogLevels[index].loggerName), kLogLevels[index].priority);
                // Let a failing write reach the handler instead of silencing the stream for good.
                state.streams[index]->exceptions(std::ios::badbit);
            }
        }
        if (!state.isExitHookRegistered) {
            state.isExitHookRegistered = std::atexit(stopFileLoggingAtExit) == 0;
        }
        state.logFilePath = absolutePath;
        state.isLoggingToFile = true;
        return true;
    } catch (const Poco::Exception& error) {
        writeLogLineToStandardError("logging to standard error: " + propertiesPath.toStdString() +
                                    " rejected: " + error.displayText());
    } catch (const std::exception& error) {
        writeLogLineToStandardError("logging to standard error: " + propertiesPath.toStdString() +
                                    " rejected: " + error.what());
    }
    return false;
}

} // namespace

void OvMessageLogger::init()
{
    const QStringList candidates = logPropertiesCandidates();
    QString properties;
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile()) {
            properties = candidate;
            break;
        }
    }
    const QString dataFolder = getAppDataPath();
    if (dataFolder.isEmpty()) {
        writeLogLineToStandardError("logging to standard error: the data folder cannot be created");
        return;
    }
    const QString logFile = dataFolder + QStringLiteral("/logs/QX17B.log");
    if (!properties.isEmpty()) {
        configure(properties, logFile);
        return;
    }
    // A damaged installation still starts and logs; the log says what is missing.
    if (configureDefault(logFile))
        loggingState().startNote =
            QStringLiteral("the logging set-up file %1 is missing (looked for %2): default logging is used; "
                           "reinstall Calorix to restore it")
                .arg(QLatin1String(kPropertiesFileName), candidates.join(QStringLiteral(" and ")));
}

bool OvMessageLogger::configureDefault(const QString& logFilePath)
{
    return configureFrom(QStringLiteral("the default logging set-up"), logFilePath, [] {
        std::istringstream text(kDefaultProperties);
        return Poco::AutoPtr<Poco::Util::PropertyFileConfiguration>(new Poco::Util::PropertyFileConfiguration(text));
    });
}

bool OvMessageLogger::configure(const QString& propertiesPath, const QString& logFilePath)
{
    return configureFrom(propertiesPath, logFilePath, [&] {
        return Poco::AutoPtr<Poco::Util::PropertyFileConfiguration>(
            new Poco::Util::PropertyFileConfiguration(QFile::encodeName(propertiesPath).toStdString()));
    });
}

QString OvMessageLogger::logFilePath()
{
    LoggingState& state = loggingState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.logFilePath;
}

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const std::size_t level = logLevelIndexOf(type);
    if (level == kLogLevels.size())
        return; // fatal: Qt ends the process itself
    const std::string entry = logEntryText(context, message);

    LoggingState& state = loggingState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.isLoggingToFile) {
        Poco::LogStream& stream = *state.streams[level];
        try {
            stream << entry << '\n';
            return;
        } catch (...) {
            // A full disk or a vanished folder must not end the program: this entry goes to stderr.
            stream.clear();
        }
    }
    writeLogLineToStandardError(entry);
}

namespace {

// The measurement file library names the measurement family it chose for a picture's camera at
// every picture read: a developer's trace that would fill the log, not an event.
constexpr char kMeasureFamilyLine[] = "MeasureDevice:";

void forwardLibraryDebugLine(const std::string& line)
{
    // Some libraries end their lines with a line feed of their own: the log adds its own.
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty() || text.rfind(kMeasureFamilyLine, 0) == 0)
        return;
    qDebug("%s", text.c_str());
}

} // namespace

void installMessageLogger()
{
    OvMessageLogger::init();
    qInstallMessageHandler(messageHandler);
    calorix::setDebugSink(forwardLibraryDebugLine);
    QString note;
    {
        LoggingState& state = loggingState();
        std::lock_guard<std::mutex> lock(state.mutex);
        note = std::exchange(state.startNote, QString());
    }
    if (!note.isEmpty())
        qWarning().noquote() << note;
}
