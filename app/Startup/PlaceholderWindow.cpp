/*
 * Shows two centred lines of text in a plain window, which owns the labels and deletes them with
 * itself.
 */
#include "Startup/PlaceholderWindow.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PlaceholderWindow"));
    setWindowTitle(QStringLiteral("Calorix"));
    resize(800, 500);

    auto* name = new QLabel(QStringLiteral("Calorix"), this);
    name->setObjectName(QStringLiteral("labelPlaceholderName"));
    name->setAlignment(Qt::AlignCenter);
    auto* note = new QLabel(QStringLiteral("The pages of the program come in later releases."), this);
    note->setObjectName(QStringLiteral("labelPlaceholderNote"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    // Equal stretches above and below keep the two labels together in the middle at any window
    // height.
    layout->addStretch();
    layout->addWidget(name);
    layout->addWidget(note);
    layout->addStretch();
}
