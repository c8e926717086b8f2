/*
 * Replays a recorded move by emitting its offset, negated for undo, on the GlobalAttribute hub.
 */
#include "UI/Common/Canvas/MoveCommand.h"

#include "Common/GlobalAttribute.h"

MoveCommand::MoveCommand(qint64 id, const QPointF& delta, QUndoCommand* parent)
    : QUndoCommand(parent), m_id(id), m_delta(delta)
{
}

MoveCommand::~MoveCommand() = default;

void MoveCommand::undo()
{
    emit GlobalAttribute::instance()->sglGraphicsItemMoved(m_id, -m_delta);
    // From here on the object is back, so redo must act.
    m_skipRedo = false;
}

void MoveCommand::redo()
{
    if (m_skipRedo)
        return;
    emit GlobalAttribute::instance()->sglGraphicsItemMoved(m_id, m_delta);
}
