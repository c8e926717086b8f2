/*
 * Keeps the user's settings in memory, mirrors them to one INI file, and separately holds an
 * edition number read from a resource. Construction sets defaults and then lays the file's values
 * over them; from then on the getters answer from memory. A setter changes its member under
 * m_mutex, releases it and calls saveConfig, which locks again and writes the whole set;
 * setGeometry may skip that write. The edition number lives outside the object in an atomic, so
 * reading it needs neither an instance nor the mutex.
 */
#include "Common/ConfigInfo.h"

#include "Common/AppPaths.h"
#include "Common/AppResources.h"

#include <QFileInfo>
#include <QSettings>
#include <QtDebug>

#include <atomic>

#include "AppBuildConfig.h"

namespace {

std::atomic<int> g_versionType{0};

const char* const kVersionResource = ":/version/versioncontrol.ini";
const char* const kConfigFileName = "/configinfo.ini";

// The empty case is passed on because joining would otherwise give "/configinfo.ini", a file at
// the root of the file system. Some callers hold m_mutex here, so nothing this function calls may
// use a locking getter or setter of the same object.
QString configInfoFilePath()
{
    const QString folder = getAppDataPath();
    return folder.isEmpty() ? QString() : folder + QLatin1String(kConfigFileName);
}

} // namespace

ConfigInfo& ConfigInfo::instance()
{
    static ConfigInfo configInfo;
    return configInfo;
}

void ConfigInfo::loadVersionType()
{
    initAppResources();
    g_versionType.store(readVersionType(QString::fromLatin1(kVersionResource)));
}

int ConfigInfo::readVersionType(const QString& iniPath)
{
    // QSettings treats a file it cannot find as one without keys, so the fallback 0 applies; toInt
    // also gives 0 for text that is not a whole number.
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(QStringLiteral("versiontype/versiontype"), 0).toInt();
}

QString ConfigInfo::filePath()
{
    return configInfoFilePath();
}

int ConfigInfo::getVersionType()
{
    return g_versionType.load();
}

void ConfigInfo::setVersionTypeForTesting(int edition)
{
    g_versionType.store(edition);
}

// The defaults must be in place before loadConfig runs, because it passes each member's present
// value as the fallback: with no language key in the file, m_language stays "schinese".
ConfigInfo::ConfigInfo(QObject* parent)
    : QObject(parent), m_language(QStringLiteral("schinese")),
      m_ossServerAddress(QStringLiteral(CALORIX_CLOUD_SERVER_ADDRESS))
{
    loadConfig();
}

// Returns a copy made under the lock, so a setter on another thread cannot change the text while
// the caller uses it. The other getters follow the same pattern.
QString ConfigInfo::getIpAddress() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ipAddress;
}

QString ConfigInfo::getLanguage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_language;
}

QString ConfigInfo::getOssServerAddress() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ossServerAddress;
}

QString ConfigInfo::getGeocoderHost() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_geocoderHost;
}

// Both numbers are read under one lock, so a width is never paired with the height of a different
// setGeometry call.
QSize ConfigInfo::getGeometry() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return QSize(m_width, m_height);
}

QString ConfigInfo::getDefaultTemplate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_defaultTemplate;
}

QString ConfigInfo::getDefaultCoverTemplate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_defaultCoverTemplate;
}

QString ConfigInfo::getLastUsedTemplate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastUsedTemplate;
}

int ConfigInfo::getFirstSetup() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firstSetup;
}

QString ConfigInfo::getCustomPaletteJson() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_customPaletteJson;
}

QString ConfigInfo::getFallbackCameraAddress() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fallbackCameraAddress;
}

// Field must be a member guarded by m_mutex. Unlike setGeometry, this writes the file even when
// the value is unchanged. The template's body is in this source file, so callers elsewhere cannot
// instantiate it.
template <typename Value> void ConfigInfo::store(Value& field, const Value& value)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        field = value;
    }
    // Must stay outside the block above: saveConfig locks m_mutex itself, and a std::mutex may not
    // be locked twice by one thread.
    saveConfig();
}

void ConfigInfo::setIpAddress(const QString& address)
{
    store(m_ipAddress, address);
}

void ConfigInfo::setLanguage(const QString& language)
{
    store(m_language, language);
}

// With 1280 x 720 in memory and the file present, the same size returns early; if the file is gone
// or either side differs, it is written. Two fields change under one lock, which store cannot do.
void ConfigInfo::setGeometry(const QSize& size)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Every start sets the size it opened with: a file that already holds it is not written (and
        // synced to disk) again.
        if (m_width == size.width() && m_height == size.height() && QFileInfo::exists(configInfoFilePath()))
            return;
        m_width = size.width();
        m_height = size.height();
    }
    saveConfig();
}

void ConfigInfo::setDefaultTemplate(const QString& templateId)
{
    store(m_defaultTemplate, templateId);
}

void ConfigInfo::setDefaultCoverTemplate(const QString& templateId)
{
    store(m_defaultCoverTemplate, templateId);
}

void ConfigInfo::setLastUsedTemplate(const QString& templateId)
{
    store(m_lastUsedTemplate, templateId);
}

void ConfigInfo::setFirstSetup(int firstSetup)
{
    store(m_firstSetup, firstSetup);
}

void ConfigInfo::setCustomPaletteJson(const QString& json)
{
    store(m_customPaletteJson, json);
}

void ConfigInfo::setFallbackCameraAddress(const QString& address)
{
    store(m_fallbackCameraAddress, address);
}

void ConfigInfo::loadConfig()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QString path = configInfoFilePath();
    if (path.isEmpty())
        return;
    QSettings settings(path, QSettings::IniFormat);
    // The codec has to be set before the first value is read, or non-ASCII text would be decoded
    // with the default one.
    settings.setIniCodec("UTF-8");
    // A key that is present wins even when its text is empty, so a cleared setting stays cleared
    // after a restart; only a missing key keeps the member's value.
    m_ipAddress = settings.value(QStringLiteral("ipaddress/ipaddress"), m_ipAddress).toString();
    m_language = settings.value(QStringLiteral("language/language"), m_language).toString();
    m_width = settings.value(QStringLiteral("geometry/width"), m_width).toInt();
    m_height = settings.value(QStringLiteral("geometry/height"), m_height).toInt();
    m_ossServerAddress = settings.value(QStringLiteral("OrvelOssServer/ipaddress"), m_ossServerAddress).toString();
    m_geocoderHost = settings.value(QStringLiteral("WebMap/geocoder_host"), m_geocoderHost).toString();
    m_defaultTemplate = settings.value(QStringLiteral("ReportTemplate/default_template"), m_defaultTemplate).toString();
    m_defaultCoverTemplate =
        settings.value(QStringLiteral("ReportTemplate/default_cover_template"), m_defaultCoverTemplate).toString();
    m_lastUsedTemplate =
        settings.value(QStringLiteral("ReportTemplate/last_used_template"), m_lastUsedTemplate).toString();
    m_firstSetup = settings.value(QStringLiteral("FirstSetup/first_setup"), m_firstSetup).toInt();
    // The group name must match the one in saveConfig letter for letter; changing its spelling
    // would leave palettes already stored unread.
    m_customPaletteJson = settings.value(QStringLiteral("CutstomPalette/palette_json"), m_customPaletteJson).toString();
    m_fallbackCameraAddress =
        settings.value(QStringLiteral("VideoAnalyse/fallback_camera_address"), m_fallbackCameraAddress).toString();
}

// The lock is held through the write, so saves of one object cannot overlap and the keys come from
// one consistent state. Getters on other threads wait meanwhile.
void ConfigInfo::saveConfig()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QString path = configInfoFilePath();
    if (path.isEmpty()) {
        qWarning("configinfo.ini not saved: the data folder cannot be created");
        return;
    }
    // QSettings keeps its atomic save: a failed write leaves the old file as it was.
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(QStringLiteral("ipaddress/ipaddress"), m_ipAddress);
    settings.setValue(QStringLiteral("language/language"), m_language);
    settings.setValue(QStringLiteral("geometry/width"), QString::number(m_width));
    settings.setValue(QStringLiteral("geometry/height"), QString::number(m_height));
    // Once saved, this address overrides the compiled-in default at the next load, so a changed
    // default does not reach a user whose file already has the key.
    settings.setValue(QStringLiteral("OrvelOssServer/ipaddress"), m_ossServerAddress);
    settings.setValue(QStringLiteral("WebMap/geocoder_host"), m_geocoderHost);
    settings.setValue(QStringLiteral("ReportTemplate/default_template"), m_defaultTemplate);
    settings.setValue(QStringLiteral("ReportTemplate/default_cover_template"), m_defaultCoverTemplate);
    settings.setValue(QStringLiteral("ReportTemplate/last_used_template"), m_lastUsedTemplate);
    settings.setValue(QStringLiteral("FirstSetup/first_setup"), QString::number(m_firstSetup));
    settings.setValue(QStringLiteral("CutstomPalette/palette_json"), m_customPaletteJson);
    settings.setValue(QStringLiteral("VideoAnalyse/fallback_camera_address"), m_fallbackCameraAddress);
    // Forces the write now, so that status() below can report its failure; otherwise the
    // destructor would write after the check.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning().noquote() << "configinfo.ini not saved:" << path << "could not be written";
}
