/*
 * Keeps one list of file kinds behind a mutex and answers questions about suffixes from it. The
 * queries for a page go through kinds(), which copies the matching entries under the lock, so
 * patterns and filters are built from a snapshot without holding it. pageFor() needs the kinds of
 * both pages and walks the list itself, locked throughout.
 */
#include "Common/OpenableFiles.h"

#include "Common/TranslateKey.h"

#include <QFileInfo>

#include <algorithm>

OpenableFiles::OpenableFiles() = default;

OpenableFiles& OpenableFiles::instance()
{
    static OpenableFiles registry;
    return registry;
}

void OpenableFiles::add(const OpenableFileKind& kind)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (OpenableFileKind& known : m_kinds) {
        if (known.id == kind.id) {
            // Replacing in place keeps the kind's position, and with it the order of suffixes and
            // dialog filters.
            known = kind;
            return;
        }
    }
    m_kinds.append(kind);
}

bool OpenableFiles::remove(const QString& id)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found =
        std::find_if(m_kinds.begin(), m_kinds.end(), [&id](const OpenableFileKind& kind) { return kind.id == id; });
    if (found == m_kinds.end())
        return false;
    m_kinds.erase(found);
    return true;
}

QVector<OpenableFileKind> OpenableFiles::kinds(OpeningPage page) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    QVector<OpenableFileKind> found;
    for (const OpenableFileKind& kind : m_kinds) {
        if (kind.page == page)
            found.append(kind);
    }
    return found;
}

QStringList OpenableFiles::suffixes(OpeningPage page) const
{
    QStringList found;
    // kinds() takes the lock itself, and std::mutex is not recursive: locking here as well would
    // deadlock.
    for (const OpenableFileKind& kind : kinds(page)) {
        for (const QString& suffix : kind.suffixes) {
            if (!found.contains(suffix))
                found.append(suffix);
        }
    }
    return found;
}

QStringList OpenableFiles::namePatterns(OpeningPage page) const
{
    QStringList patterns;
    for (const QString& suffix : suffixes(page))
        patterns.append(QStringLiteral("*.") + suffix);
    return patterns;
}

QString OpenableFiles::openFilter(OpeningPage page, const QString& caption) const
{
    QStringList filters;
    for (const OpenableFileKind& kind : kinds(page)) {
        QStringList patterns;
        for (const QString& suffix : kind.suffixes)
            patterns.append(QStringLiteral("*.") + suffix);
        QString label = caption;
        // The test is isNull, not isEmpty: a caption that is empty but not null counts as given
        // and suppresses the kind's own label.
        if (label.isNull() && !kind.filterLabelKey.isEmpty())
            label = translateKey(kind.filterLabelKey);
        const QString filter = label + QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        // The label is part of the comparison, so two kinds with equal patterns but different
        // labels keep a filter each.
        if (!filters.contains(filter))
            filters.append(filter);
    }
    return filters.join(QStringLiteral(";;"));
}

bool OpenableFiles::opens(OpeningPage page, const QString& path) const
{
    const QStringList known = suffixes(page);
    return std::any_of(known.begin(), known.end(),
                       [&path](const QString& suffix) { return hasFileSuffix(path, suffix); });
}

bool OpenableFiles::pageFor(const QString& path, OpeningPage* page) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // When kinds of both pages share a suffix, the one earlier in the list decides. *page stays
    // untouched when nothing matches.
    for (const OpenableFileKind& kind : m_kinds) {
        for (const QString& suffix : kind.suffixes) {
            if (hasFileSuffix(path, suffix)) {
                *page = kind.page;
                return true;
            }
        }
    }
    return false;
}

bool hasFileSuffix(const QString& path, const QString& suffix)
{
    // QFileInfo::suffix() is the part after the last dot: "a.tar.gz" has "gz", so a registered
    // "tar.gz" would match nothing. The empty suffix is ruled out because it would equal that of a
    // file without an extension.
    return !suffix.isEmpty() && QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}
