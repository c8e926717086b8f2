#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>

namespace Ui {
class CustomAnalyserBox;
}

// The tip shown when an analysis object cannot have the chart the user asked for: a frameless
// modal box with a title, a message, one confirm button and the pictures of the object shapes that
// have the chart (page 0 the histogram's shapes, page 1 the line profile's line; it starts on page
// 1). Title, message and button are translation keys; the title and the button are translated anew
// at every show, falling back on "warning" and "confirm" while their key is empty; the message
// changes only through setText, and an empty key leaves the old one. Confirm and close hide the
// box, so exec() returns Rejected. GUI thread only; one box may be shown any number of times.
class CustomAnalyserBox : public QDialog {
    Q_OBJECT

public:
    explicit CustomAnalyserBox(QWidget* parent = nullptr);
    ~CustomAnalyserBox() override;

    // The only setter that also sets the window title.
    void setTitle(const QString& key);
    void setText(const QString& key);
    void setButtonText(const QString& key);
    // 0 the histogram's shapes, 1 the line profile's.
    void setCurrentPage(int index);
    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onPositionChanged(QPoint delta);

    std::unique_ptr<Ui::CustomAnalyserBox> ui;
    QString m_titleKey;
    QString m_textKey;
    QString m_buttonKey;
};
