#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

// The texts of the settings dialog: which widget shows which translation key, which of them carry
// the whole text as tool tip and which are cut to a width with an ellipsis; and the item lists of
// its combo boxes. Fixed tables; the dialog applies them at construction and on every change of
// language.

struct SettingTextRow {
    const char* objectName;
    const char* key;
    // The tool tip is the whole translated text (never cut).
    bool hasToolTip;
    // Cut to the widget's maximum width, less its current height where subtractsHeight, less
    // subtractedPixels.
    bool isElided;
    bool subtractsHeight;
    int subtractedPixels;
    // Sized to the whole text instead (never cut in its box unless the text is wider than the box):
    // the object name of the box it stands in; null for the other rows.
    const char* fittedInBox = nullptr;
    // An elided label that takes a second line before it cuts its text; a fitting button too, where
    // its column has the height.
    bool wrapsToTwoLines = false;
    // An elided button that widens from its form width to its text up to this many pixels.
    int fitsUpTo = 0;
};

// Every text-bearing widget, in the order the texts are applied.
const QList<SettingTextRow>& settingTextRows();

// The width an elided row's text is cut to, from the widget as it is now.
int elidedTextWidth(const QWidget* widget, const SettingTextRow& row);

// Shows a fitted row's text whole: the widget, and every holder between it and its box, widens to
// the text; only a text wider than the box's inner width is elided to that. The whole text is the
// tool tip and the accessible name.
void fitTextInBox(QWidget* widget, const QString& text, const char* boxName);

// Shows an elided row's text: a wrapping label on one line, or on two where one is too narrow, cut
// only where two are too few; a fitting button as wide as its text up to its room (a wrapping one
// taking a second line before it cuts its text); any other cut to elidedTextWidth. The whole text is
// the tool tip.
void applyElidedText(QWidget* widget, const QString& text, const SettingTextRow& row);

// A narrow list of the form widens, by at most 40 pixels, so that its longest entry shows whole.
void fitComboToItems(QComboBox* combo);

// Controls that show no text of their own (or a cut one) and the key of the name a screen reader
// says for them. A colour row names each swatch by its row's label and its number.
struct SettingAccessibleName {
    const char* objectName;
    const char* key;
};
const QList<SettingAccessibleName>& settingAccessibleNames();

// One combo box's items in stored order: the index of an item is what its setting stores.
struct SettingChoiceList {
    const char* comboName;
    // Translation keys, or literal texts that are never translated.
    QStringList items;
    bool isTranslated;
};

// The lists the dialog fills, in filling order, for an edition (the language list differs).
QList<SettingChoiceList> settingChoiceLists(int edition);

// Gives each entry of the language list (filled in the edition's order) its own language's face,
// so "繁體中文" shows Traditional Chinese forms whatever the language in use; the entries of the
// languages not written in CJK characters keep the list's font.
void setLanguageItemFaces(QComboBox* combo, int edition);
