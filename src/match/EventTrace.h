#pragma once
// Follows the match from outside: every event of the manager's bus as one JSON object a line,
// {"frame":N,"event":"OnMove","move":"Jab","character":"Kaito"}, with the step counter as frame.
#include <ostream>
#include <string>
#include <vector>

#include "match/PlimArvex.h"

namespace arvex {

class EventTrace {
public:
    explicit EventTrace(std::ostream& out);
    ~EventTrace();
    EventTrace(const EventTrace&) = delete;
    EventTrace& operator=(const EventTrace&) = delete;

    // One "key":value pair of a line; values are already JSON.
    using Field = std::pair<const char*, std::string>;

private:
    void Write(const char* event, const std::vector<Field>& fields);

    std::ostream& out_;
    LifePointsChangeHandler lifePoints_;
    RoundBeginsHandler roundBegins_;
    NewAlertHandler newAlert_;
    HitHandler hit_;
    MoveHandler move_;
    GameBeginHandler gameBegin_;
    GameEndsHandler gameEnds_;
    GameEndsHandler roundEnds_;
    GamePausedHandler gamePaused_;
    ScreenChangedHandler screenChanged_;
    StoryModeHandler storyStarted_;
    StoryModeHandler storyCompleted_;
    TimerHandler timer_;
    TimeOverHandler timeOver_;
    InputHandler input_;
};

}  // namespace arvex
