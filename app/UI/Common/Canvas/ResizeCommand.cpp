/*
 * Replays a handle resize by emitting a signal with the object's id, the delta and the handle,
 * negated for undo.
 */
#include "UI/Common/Canvas/ResizeCommand.h"

#include "Common/GlobalAttribute.h"

ResizeCommand::ResizeCommand(qint64 id, const QPointF& delta, int index, QUndoCommand* parent)
    : QUndoCommand(parent), m_id(id), m_delta(delta), m_handleIndex(index)
{
}

ResizeCommand::~ResizeCommand() = default;

void ResizeCommand::undo()
{
    emit GlobalAttribute::instance()->sglGraphicsItemResize(m_id, -m_delta, m_handleIndex);
    m_skipRedo = false;
}

void ResizeCommand::redo()
{
    // QUndoStack::push calls redo at once, when the resize has already happened; undo clears the
    // flag.
    if (m_skipRedo)
        return;
    emit GlobalAttribute::instance()->sglGraphicsItemResize(m_id, m_delta, m_handleIndex);
}
