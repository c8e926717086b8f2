#include "UI/Common/ReadThroughBox.h"

#include "UI/Common/RoomWait.h"

#include <memory>

ReadThroughResult readThroughWithBusyBox(QWidget* parent, const QString& path)
{
    // Shared with the job, which may outlive this call when the user gives up; read only once the
    // job has returned (waitInRoom orders that).
    auto result = std::make_shared<ReadThroughResult>(ReadThroughResult::GivenUp);
    const bool returned = waitInRoom(
        parent, [result, path](const std::function<bool()>& givesUp) { *result = readThroughFile(path, givesUp); });
    return returned ? *result : ReadThroughResult::GivenUp;
}
