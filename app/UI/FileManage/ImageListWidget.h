#pragma once

#include <QListWidget>

class QScrollBar;

// The file manager's list view: it reports the Delete key and the scroll bar reaching its end, and
// keeps every other key to itself, so the keyboard never moves the selection.
class ImageListWidget : public QListWidget {
    Q_OBJECT

public:
    explicit ImageListWidget(QWidget* parent = nullptr);

signals:
    void sigReachedBottom();
    void sigKeyBoardDelete();

public slots:
    void onScrollChanged(int p);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QScrollBar* m_scrollBar = nullptr;
};
