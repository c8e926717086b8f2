#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;

namespace calorix::testsupport {

// What a dialog showed when it was answered.
struct DialogSnapshot {
    QString dialogObjectName;
    QString windowTitle;
    // The child that had the keyboard focus; empty when none had it.
    QString focusObjectName;
    // The text of every label and button child, by object name.
    QMap<QString, QString> texts;

    QString text(const QString& childObjectName) const { return texts.value(childObjectName); }
};

// Answers the modal dialogs a test makes the code under test open, as a user would (a dialog that
// keeps other windows' input away itself counts as modal when its "modalToInput" property is
// true): each modal dialog that shows while answers are queued takes the next one once its modal loop runs, after its
// texts are recorded. An answer clicks a button (by object name) or presses Escape. Dialogs beyond
// the queue are left alone. The busy box ("CustomLoadBox", shown only when work takes longer than a
// moment) takes only a click of a button of its own or an action answer; others wait for the next
// dialog. An action answer runs the test's own steps on the dialog (fill it in,
// click what it needs), which must end the dialog's loop themselves. A button that is not there is recorded as an
// error, and the dialog is rejected (and hidden) so that the test does not hang.
//
// GUI thread only; needs the QApplication. Destroying the answerer drops answers still queued.
//
//     DialogAnswerer answerer;
//     answerer.clickButton("btnCTBConfirm");
//     EXPECT_EQ(box.exec(), 1);
//     EXPECT_EQ(answerer.seen().at(0).text("labelCTBText"), "...");
class DialogAnswerer : public QObject {
public:
    DialogAnswerer();
    ~DialogAnswerer() override;

    DialogAnswerer& clickButton(const QString& buttonObjectName);
    DialogAnswerer& pressEscape();
    // Runs steps on the dialog from inside its modal loop, after its texts are recorded.
    DialogAnswerer& act(std::function<void(QDialog*)> steps);
    // Dialogs of that object name are left alone and take no answer (a busy box that the code
    // shows and closes itself).
    DialogAnswerer& ignore(const QString& dialogObjectName);

    // The dialogs answered so far, in order.
    const QList<DialogSnapshot>& seen() const { return m_seen; }
    int pendingCount() const { return m_answers.size(); }
    QStringList errors() const { return m_errors; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Answer {
        // Empty (and no steps): press Escape.
        QString buttonObjectName;
        std::function<void(QDialog*)> steps;
    };

    void answer(QDialog* dialog, const Answer& answer);

    QList<Answer> m_answers;
    QStringList m_ignored;
    QList<DialogSnapshot> m_seen;
    QStringList m_errors;
};

} // namespace calorix::testsupport
