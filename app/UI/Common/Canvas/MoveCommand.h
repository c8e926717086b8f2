#pragma once

#include <QPointF>
#include <QUndoCommand>

// A finished move of one analysis object. The object has already moved when the command is pushed,
// so the push's redo is skipped; undo and later redos replay through the hub to the object's id.
class MoveCommand : public QUndoCommand {
public:
    MoveCommand(qint64 id, const QPointF& delta, QUndoCommand* parent = nullptr);
    ~MoveCommand() override;

    void undo() override;
    void redo() override;

private:
    qint64 m_id;
    QPointF m_delta;
    bool m_skipRedo = true;
};
