/*
 * Puts a copy and a paste action on the page and switches both on or off as the keyboard focus
 * moves. Focus changes of the whole application go to focusChanged, and a triggered action asks
 * m_currentWidget at that moment which widget to act on.
 */
#include "UI/ImageAnalyse/PageObjectClipboardKeys.h"

#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>

namespace pageobjectclipboardkeys {

bool isInsidePictureWidget(const QWidget* widget)
{
    // The walk starts at the widget itself, so a picture widget counts as inside; null gives
    // false.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const ImageAnalyseWidget*>(w) != nullptr)
            return true;
    }
    return false;
}

} // namespace pageobjectclipboardkeys

PageObjectClipboardKeys::PageObjectClipboardKeys(QWidget& page, std::function<ImageAnalyseWidget*()> currentWidget)
    : QObject(&page), m_page(page), m_currentWidget(std::move(currentWidget))
{
    m_copy = new QAction(this);
    m_copy->setObjectName(QStringLiteral("actionPageCopyObject"));
    m_copy->setShortcuts(QKeySequence::Copy);
    m_paste = new QAction(this);
    m_paste->setObjectName(QStringLiteral("actionPagePasteObject"));
    m_paste->setShortcuts(QKeySequence::Paste);
    for (QAction* action : {m_copy, m_paste}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Both start disabled, and only a focus change enables them.
        action->setEnabled(false);
        page.addAction(action);
    }
    connect(m_copy, &QAction::triggered, this, [this] {
        if (ImageAnalyseWidget* widget = m_currentWidget())
            widget->onCopyAnalyser();
    });
    connect(m_paste, &QAction::triggered, this, [this] {
        if (ImageAnalyseWidget* widget = m_currentWidget())
            widget->onPasteAnalyser();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

void PageObjectClipboardKeys::focusChanged(QWidget* now)
{
    // A picture widget's own keys act there; two enabled keys for one sequence would fire neither.
    const bool onPage = now != nullptr && (now == &m_page || m_page.isAncestorOf(now));
    const bool active = onPage && !pageobjectclipboardkeys::isInsidePictureWidget(now);
    m_copy->setEnabled(active);
    m_paste->setEnabled(active);
}
