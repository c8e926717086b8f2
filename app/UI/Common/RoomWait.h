#pragma once

#include <functional>

class QWidget;

// Runs job in the room of users' files (Common/UserFileRoom.h) while the window answers: when it
// takes longer than a moment, a busy box over parent offers Cancel until job returns or the user
// gives up. job is asked givesUp between its reads; it owns (or shares) everything it touches,
// since a job given up is left behind, still running. True when job returned, false when the user
// gave up first. GUI thread.
bool waitInRoom(QWidget* parent, std::function<void(const std::function<bool()>& givesUp)> job);
