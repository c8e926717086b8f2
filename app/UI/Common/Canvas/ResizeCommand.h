#pragma once

#include <QPointF>
#include <QUndoCommand>

// A finished resize of one analysis object by one handle, replayed like MoveCommand.
class ResizeCommand : public QUndoCommand {
public:
    ResizeCommand(qint64 id, const QPointF& delta, int index, QUndoCommand* parent = nullptr);
    ~ResizeCommand() override;

    void undo() override;
    void redo() override;

private:
    qint64 m_id;
    QPointF m_delta;
    int m_handleIndex;
    bool m_skipRedo = true;
};
