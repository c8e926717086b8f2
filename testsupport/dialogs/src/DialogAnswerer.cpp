#include "calorix/testsupport/DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

namespace calorix::testsupport {

namespace {

constexpr char kBusyBoxObjectName[] = "CustomLoadBox";

DialogSnapshot takeSnapshot(const QDialog* dialog)
{
    DialogSnapshot snapshot;
    snapshot.dialogObjectName = dialog->objectName();
    snapshot.windowTitle = dialog->windowTitle();
    if (const QWidget* focus = dialog->focusWidget())
        snapshot.focusObjectName = focus->objectName();
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    for (const QLabel* label : labels)
        snapshot.texts.insert(label->objectName(), label->text());
    const QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons)
        snapshot.texts.insert(button->objectName(), button->text());
    return snapshot;
}

} // namespace

DialogAnswerer::DialogAnswerer()
{
    qApp->installEventFilter(this);
}

DialogAnswerer::~DialogAnswerer()
{
    qApp->removeEventFilter(this);
}

DialogAnswerer& DialogAnswerer::clickButton(const QString& buttonObjectName)
{
    m_answers.append(Answer{buttonObjectName, {}});
    return *this;
}

DialogAnswerer& DialogAnswerer::pressEscape()
{
    m_answers.append(Answer{});
    return *this;
}

DialogAnswerer& DialogAnswerer::ignore(const QString& dialogObjectName)
{
    m_ignored.append(dialogObjectName);
    return *this;
}

DialogAnswerer& DialogAnswerer::act(std::function<void(QDialog*)> steps)
{
    m_answers.append(Answer{QString(), std::move(steps)});
    return *this;
}

bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || m_answers.isEmpty())
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    // A dialog that keeps other windows' input away itself marks so in its "modalToInput" property.
    if (!dialog || !dialog->isWindow() ||
        (dialog->windowModality() == Qt::NonModal && !dialog->property("modalToInput").toBool()) ||
        m_ignored.contains(dialog->objectName()))
        return false;
    // The busy box shows only when work takes longer than a moment, which a busy machine decides:
    // it takes no answer meant for another dialog, only a click of a button of its own or the
    // test's own steps.
    const Answer& first = m_answers.first();
    if (dialog->objectName() == QLatin1String(kBusyBoxObjectName) && !first.steps &&
        (first.buttonObjectName.isEmpty() || !dialog->findChild<QAbstractButton*>(first.buttonObjectName)))
        return false;
    const Answer next = m_answers.takeFirst();
    // The show comes before exec() enters its loop: answer from inside that loop.
    QPointer<QDialog> guarded(dialog);
    QTimer::singleShot(0, this, [this, guarded, next] {
        if (guarded)
            answer(guarded, next);
    });
    return false;
}

void DialogAnswerer::answer(QDialog* dialog, const Answer& answer)
{
    m_seen.append(takeSnapshot(dialog));
    if (answer.steps) {
        answer.steps(dialog);
        return;
    }
    if (answer.buttonObjectName.isEmpty()) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        return;
    }
    auto* button = dialog->findChild<QAbstractButton*>(answer.buttonObjectName);
    if (!button || !button->isVisible() || !button->isEnabled()) {
        m_errors.append(QStringLiteral("no usable button \"%1\" in dialog \"%2\"")
                            .arg(answer.buttonObjectName, dialog->objectName()));
        dialog->reject();
        dialog->hide();
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace calorix::testsupport
