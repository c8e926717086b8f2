/*
 * Checks how queued answers are applied to modal dialogs. Answers are queued before exec(), which
 * blocks until the dialog ends, and the records and errors are read afterwards. The dialog's three
 * different results, 7, Rejected and Accepted, tell which answer it got.
 */
#include "calorix/testsupport/DialogAnswerer.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using calorix::testsupport::DialogAnswerer;

namespace {

// A dialog with a question and two buttons: "yes" accepts, "no" ends with 7.
class QuestionDialog : public QDialog {
public:
    QuestionDialog()
    {
        setObjectName(QStringLiteral("QuestionDialog"));
        auto* question = new QLabel(QStringLiteral("Go on?"), this);
        // The tests look up texts and buttons by these object names, not by the captions.
        question->setObjectName(QStringLiteral("question"));
        auto* yes = new QPushButton(QStringLiteral("Yes"), this);
        yes->setObjectName(QStringLiteral("yes"));
        auto* no = new QPushButton(QStringLiteral("No"), this);
        no->setObjectName(QStringLiteral("no"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(question);
        layout->addWidget(yes);
        layout->addWidget(no);
        connect(yes, &QPushButton::clicked, this, &QDialog::accept);
        // 7 is neither Rejected (0) nor Accepted (1), so a click on this button can't be mistaken
        // for Escape or "yes".
        connect(no, &QPushButton::clicked, this, [this] { done(7); });
    }
};

TEST(DialogAnswererTest, AnswersModalDialogsInOrderAndRecordsWhatTheyShowed)
{
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("no")).pressEscape().clickButton(QStringLiteral("yes"));
    // One dialog is run three times, so each exec() must take just one answer from the queue.
    QuestionDialog dialog;
    EXPECT_EQ(dialog.exec(), 7);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // Stops the test here on a wrong count, since at(0) below needs an entry.
    ASSERT_EQ(answerer.seen().size(), 3);
    EXPECT_EQ(answerer.seen().at(0).dialogObjectName, QStringLiteral("QuestionDialog"));
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("question")), QStringLiteral("Go on?"));
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("yes")), QStringLiteral("Yes"));
    EXPECT_EQ(answerer.pendingCount(), 0);
    EXPECT_TRUE(answerer.errors().isEmpty());
}

TEST(DialogAnswererTest, AMissingButtonIsAnErrorAndTheDialogDoesNotHang)
{
    DialogAnswerer answerer;
    // No button has this name, so exec() returns only if the answerer closes the dialog itself.
    answerer.clickButton(QStringLiteral("maybe"));
    QuestionDialog dialog;
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(answerer.errors().size(), 1);
    EXPECT_NE(answerer.errors().at(0).indexOf(QStringLiteral("maybe")), -1);
}

TEST(DialogAnswererTest, LeavesModelessWindowsAlone)
{
    DialogAnswerer answerer;
    answerer.pressEscape();
    QuestionDialog modeless;
    // Shown before the modal dialog, so it is already there as a wrong target when the answer is
    // given.
    modeless.show();
    QuestionDialog modal;
    EXPECT_EQ(modal.exec(), QDialog::Rejected);
    EXPECT_TRUE(modeless.isVisible()) << "the answer went to the modal dialog";
    EXPECT_EQ(answerer.seen().size(), 1);
}

} // namespace
