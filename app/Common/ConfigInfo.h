#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <mutex>

// The edition number and the user's configuration file "configinfo.ini" in the application-data
// folder: last camera address, language, cloud server, web map host, window size, report template
// choices, first set-up flag and custom palettes.
//
// Every getter and setter may be called from any thread. A setter stores the value under the lock,
// releases it and then writes the whole file, so the file holds whatever is current at that moment.
// Values in memory change only through the setters; the file is read once, at construction.
class ConfigInfo : public QObject {
    Q_OBJECT

public:
    // The program's one instance, created (and the file read) on first use; lives until exit.
    static ConfigInfo& instance();

    // Reads the edition number from the compiled-in edition resource (0 when it is missing).
    // Start-up calls it once, before anything else reads the edition or the configuration file.
    static void loadVersionType();
    // The edition number; 0 until loadVersionType ran.
    static int getVersionType();
    // Lets tests run as any edition.
    static void setVersionTypeForTesting(int edition);
    // The edition number an edition file (UTF-8 INI, group and key "versiontype") holds; 0 when the
    // file or the key is missing.
    static int readVersionType(const QString& iniPath);
    // Where the configuration file lives now: "configinfo.ini" in the application-data folder; empty
    // when that folder cannot be made. For readers of settings the program never writes.
    static QString filePath();

    // The program uses instance(); tests construct their own to read the file afresh.
    explicit ConfigInfo(QObject* parent = nullptr);

    QString getIpAddress() const;
    QString getLanguage() const;
    // "host:port" of the cloud account server; it has no setter and is written back with the rest.
    QString getOssServerAddress() const;
    // "host" or "host:port" of the web map's geocoder page (group "WebMap", key "geocoder_host");
    // empty (no map) unless the file names one. No setter; written back with the rest.
    QString getGeocoderHost() const;
    QSize getGeometry() const;
    QString getDefaultTemplate() const;
    QString getDefaultCoverTemplate() const;
    QString getLastUsedTemplate() const;
    int getFirstSetup() const;
    QString getCustomPaletteJson() const;
    // The address the video page offers to try when the typed camera address does not answer: the
    // camera's own hotspot by default; empty offers nothing.
    QString getFallbackCameraAddress() const;

    void setIpAddress(const QString& address);
    void setLanguage(const QString& language);
    void setGeometry(const QSize& size);
    void setDefaultTemplate(const QString& templateId);
    void setDefaultCoverTemplate(const QString& templateId);
    void setLastUsedTemplate(const QString& templateId);
    void setFirstSetup(int firstSetup);
    void setCustomPaletteJson(const QString& json);
    void setFallbackCameraAddress(const QString& address);

    // Reads the file; a missing file or key leaves the defaults, and reading never creates the file.
    void loadConfig();
    // Writes every key (other writers' keys stay). A failure is logged as a warning; the values in
    // memory stay and the old file is left as it was.
    void saveConfig();

private:
    template <typename Value> void store(Value& field, const Value& value);

    mutable std::mutex m_mutex;
    QString m_ipAddress;
    QString m_language;
    QString m_ossServerAddress;
    QString m_geocoderHost;
    int m_width = 0;
    int m_height = 0;
    QString m_defaultTemplate;
    QString m_defaultCoverTemplate;
    QString m_lastUsedTemplate;
    int m_firstSetup = 0;
    QString m_customPaletteJson;
    QString m_fallbackCameraAddress = QStringLiteral("192.168.43.1");
};
