#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <mutex>

// Which page opens a file the program takes in.
enum class OpeningPage { Picture, Video };

// One kind of file the program opens: a picture kind or a video source adds one (or more) of
// these. Suffixes are written in lower case without the dot ("jpg"); files match in any case.
struct OpenableFileKind {
    // Unique among the kinds; adding a kind of an id there is replaces it.
    QString id;
    QStringList suffixes;
    // The translation key of the caption before the patterns in an open dialog ("Record file");
    // empty for none.
    QString filterLabelKey;
    OpeningPage page = OpeningPage::Picture;
};

// The one list of what the program opens: the image list's scan, the drops on the window and the
// open dialogs read it, so a kind added here appears in all of them. It knows no kind of its own:
// the start-up adds the built-in picture kinds' and video sources' (registerOpenableFiles), and a
// kind or source added later adds its own. Any thread.
class OpenableFiles {
public:
    static OpenableFiles& instance();

    void add(const OpenableFileKind& kind);
    // Removes the kind of id; false when there is none (tests take out what they added).
    bool remove(const QString& id);

    // Every kind a page opens, in the order they were added.
    QVector<OpenableFileKind> kinds(OpeningPage page) const;
    // The suffixes a page opens, each once, in the order of its kinds.
    QStringList suffixes(OpeningPage page) const;
    // The same as name patterns ("*.jpg"), for a folder scan.
    QStringList namePatterns(OpeningPage page) const;
    // An open dialog's filter: one "<caption>(*.a *.b)" per kind, joined by ";;", a filter two kinds
    // share written once ("(*.jpg)" for every picture kind stored in JPEG files). The caption is the
    // kind's own translated label unless the dialog gives one.
    QString openFilter(OpeningPage page, const QString& caption = QString()) const;
    // Whether a page opens the file at path, by its suffix in any case.
    bool opens(OpeningPage page, const QString& path) const;
    // The page that opens path; false when none does.
    bool pageFor(const QString& path, OpeningPage* page) const;

private:
    OpenableFiles();

    mutable std::mutex m_mutex;
    QVector<OpenableFileKind> m_kinds;
};

// Whether path ends in "." + suffix, in any case ("IRI_1.JPG" has the suffix "jpg").
bool hasFileSuffix(const QString& path, const QString& suffix);
