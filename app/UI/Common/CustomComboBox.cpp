#include "UI/Common/CustomComboBox.h"

#include <QEvent>
#include <QListView>

namespace {

// The pop-up list. On a font change QComboBox lays out every row at once, measuring each item's
// text (the style sheet's fonts reach every box, shown or hidden, before the first window is
// mapped); this list lays out when it is next shown or measured instead, as any item view does
// after a font change. No Q_OBJECT: it reports itself as the plain QListView it behaves as.
class PopupList : public QListView {
public:
    using QListView::QListView;

    void doItemsLayout() override
    {
        if (m_deferLayout) {
            scheduleDelayedItemsLayout();
            return;
        }
        QListView::doItemsLayout();
    }

    bool m_deferLayout = false;
};

} // namespace

CustomComboBox::CustomComboBox(QWidget* parent) : QComboBox(parent)
{
    setView(new PopupList(this));
}

void CustomComboBox::changeEvent(QEvent* event)
{
    auto* list = event->type() == QEvent::FontChange ? dynamic_cast<PopupList*>(view()) : nullptr;
    if (list)
        list->m_deferLayout = true;
    QComboBox::changeEvent(event);
    if (list)
        list->m_deferLayout = false;
}
