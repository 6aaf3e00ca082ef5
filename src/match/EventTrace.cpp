/*
 * Writes the match manager's events to a stream as lines of JSON. The constructor makes a handler
 * for each event it follows, keeps it in a member and registers it as a watcher; the destructor
 * takes the same handlers off again. A handler turns its arguments into finished JSON text with
 * the helpers at the top, and Write joins them to the frame number and event name. The stream is
 * held by reference, so it must outlive the trace.
 */
#include "match/EventTrace.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "content/MoveRecords.h"
#include "platform/Template.h"
#include "screens/AlertText.h"
#include "screens/PlimArvexScreen.h"
#include "screens/ScreenTypes.h"

namespace arvex {
namespace {
// Makes a JSON string: quotes, backslashes and control characters are escaped, and other bytes
// pass unchanged, so UTF-8 text stays as it is.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// Shortest text that reads back as the same float; JSON has no NaN or infinity, so those are null.
std::string Number(float value) {
    if (!std::isfinite(value)) return "null";
    // The shortest form of a float stays well below 32 characters, so the conversion cannot run
    // out of room. to_chars writes no terminator, so the string is cut at the returned pointer.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Integer(long long value) { return std::to_string(value); }

// A null record becomes the bare JSON null, not the string "null", so a reader can tell a missing
// character from one with that name.
template <class Record, class Name>
std::string NameOf(const Record* record, Name name) {
    return record == nullptr ? "null" : Quoted(name(*record));
}

std::string Character(const PlimCharacterInfo* character) {
    return NameOf(character, [](const PlimCharacterInfo& c) { return c.characterName; });
}

std::string Move(const PlimMoveInfo* move) {
    return NameOf(move, [](const PlimMoveInfo& m) { return m.moveName; });
}

std::string Screen(const PlimArvexScreen* screen) {
    return NameOf(screen, [](const PlimArvexScreen& s) { return std::string(s.ClassName()); });
}

// A template is named by the class of the screen it will make, read from its root.
std::string Screen(const ScreenTemplate* screen) {
    if (screen == nullptr || screen->empty()) return "null";
    // The first screen class among the root's components decides; a root without one gives null.
    for (const std::string& className : platform::Templates::RootComponentClasses(screen->name()))
        if (IsScreenClass(className)) return Quoted(className);
    return "null";
}
}  // namespace

// The lambdas capture this, which ties the handlers to this one object; the class is not copyable
// for the same reason. All members are filled before the first Watch, since Watch takes its
// handler by value.
EventTrace::EventTrace(std::ostream& out) : out_(out) {
    lifePoints_ = LifePointsChangeHandler([this](float life, const PlimCharacterInfo* character) {
        Write("OnLifePointsChange", {{"lifePoints", Number(life)}, {"character", Character(character)}});
    });
    roundBegins_ = RoundBeginsHandler([this](int round) { Write("OnRoundBegins", {{"round", Integer(round)}}); });
    newAlert_ = NewAlertHandler([this](const std::string& text, const PlimCharacterInfo* character) {
        // What the player sees, its placeholders filled, rather than the language's template.
        Write("OnNewAlert", {{"text", Quoted(ShownAlertText(text, character))}, {"character", Character(character)}});
    });
    hit_ = HitHandler([this](const HitBox* hitBox, const PlimMoveInfo* move, const PlimCharacterInfo* character) {
        // A hit can be raised without a hit box; the field is then null, but the line is still
        // written.
        const std::string bodyPart = hitBox == nullptr ? "null" : Quoted(EnumName(hitBox->bodyPart));
        Write("OnHit", {{"hitBox", bodyPart}, {"move", Move(move)}, {"character", Character(character)}});
    });
    move_ = MoveHandler([this](const PlimMoveInfo* move, const PlimCharacterInfo* character) {
        Write("OnMove", {{"move", Move(move)}, {"character", Character(character)}});
    });
    gameBegin_ = GameBeginHandler(
        [this](const PlimCharacterInfo* player1, const PlimCharacterInfo* player2, const StageOptions* stage) {
            Write("OnGameBegin", {{"player1", Character(player1)},
                                  {"player2", Character(player2)},
                                  {"stage", NameOf(stage, [](const StageOptions& s) { return s.stageName; })}});
        });
    gameEnds_ = GameEndsHandler([this](const PlimCharacterInfo* winner, const PlimCharacterInfo* loser) {
        Write("OnGameEnds", {{"winner", Character(winner)}, {"loser", Character(loser)}});
    });
    // Shares the handler type of the game's end because both events pass a winner and a loser;
    // only the event name differs.
    roundEnds_ = GameEndsHandler([this](const PlimCharacterInfo* winner, const PlimCharacterInfo* loser) {
        Write("OnRoundEnds", {{"winner", Character(winner)}, {"loser", Character(loser)}});
    });
    gamePaused_ = GamePausedHandler(
        [this](bool paused) { Write("OnGamePaused", {{"paused", paused ? "true" : "false"}}); });
    // The two arguments pick different Screen overloads: the previous screen is a live object
    // asked for its class, the next one only a template.
    screenChanged_ = ScreenChangedHandler([this](PlimArvexScreen* previous, const ScreenTemplate* next) {
        Write("OnScreenChanged", {{"previous", Screen(previous)}, {"next", Screen(next)}});
    });
    storyStarted_ = StoryModeHandler([this](const PlimCharacterInfo* character) {
        Write("OnStoryModeStarted", {{"character", Character(character)}});
    });
    storyCompleted_ = StoryModeHandler([this](const PlimCharacterInfo* character) {
        Write("OnStoryModeCompleted", {{"character", Character(character)}});
    });
    timer_ = TimerHandler([this](float time) { Write("OnTimer", {{"time", Number(time)}}); });
    timeOver_ = TimeOverHandler([this] { Write("OnTimeOver", {}); });
    input_ = InputHandler([this](const std::vector<InputReferences>& references, int player) {
        // An input event with no references leaves no line.
        if (references.empty()) return;
        std::string names = "[";
        for (const InputReferences& reference : references) {
            // The text starts as "[", so a length above 1 means that a name is already there and a
            // comma is due: ["Up","Down"] gets one comma.
            if (names.size() > 1) names += ',';
            names += Quoted(reference.inputButtonName);
        }
        Write("OnInput", {{"inputs", names + "]"}, {"player", Integer(player)}});
    });

    PlimArvex::OnLifePointsChange.Watch(lifePoints_);
    PlimArvex::OnRoundBegins.Watch(roundBegins_);
    PlimArvex::OnNewAlert.Watch(newAlert_);
    PlimArvex::OnHit.Watch(hit_);
    PlimArvex::OnMove.Watch(move_);
    PlimArvex::OnGameBegin.Watch(gameBegin_);
    PlimArvex::OnGameEnds.Watch(gameEnds_);
    PlimArvex::OnRoundEnds.Watch(roundEnds_);
    PlimArvex::OnGamePaused.Watch(gamePaused_);
    PlimArvex::OnScreenChanged.Watch(screenChanged_);
    PlimArvex::OnStoryModeStarted.Watch(storyStarted_);
    PlimArvex::OnStoryModeCompleted.Watch(storyCompleted_);
    PlimArvex::OnTimer.Watch(timer_);
    PlimArvex::OnTimeOver.Watch(timeOver_);
    PlimArvex::OnInput.Watch(input_);
}

// Unwatch finds a handler by equality, which is why the members were kept. A handler left behind
// would call into a destroyed trace at the next raise, so an event added to the constructor needs
// its line here too.
EventTrace::~EventTrace() {
    PlimArvex::OnLifePointsChange.Unwatch(lifePoints_);
    PlimArvex::OnRoundBegins.Unwatch(roundBegins_);
    PlimArvex::OnNewAlert.Unwatch(newAlert_);
    PlimArvex::OnHit.Unwatch(hit_);
    PlimArvex::OnMove.Unwatch(move_);
    PlimArvex::OnGameBegin.Unwatch(gameBegin_);
    PlimArvex::OnGameEnds.Unwatch(gameEnds_);
    PlimArvex::OnRoundEnds.Unwatch(roundEnds_);
    PlimArvex::OnGamePaused.Unwatch(gamePaused_);
    PlimArvex::OnScreenChanged.Unwatch(screenChanged_);
    PlimArvex::OnStoryModeStarted.Unwatch(storyStarted_);
    PlimArvex::OnStoryModeCompleted.Unwatch(storyCompleted_);
    PlimArvex::OnTimer.Unwatch(timer_);
    PlimArvex::OnTimeOver.Unwatch(timeOver_);
    PlimArvex::OnInput.Unwatch(input_);
}

// Values are inserted as they come, so a caller must pass finished JSON; keys are not escaped
// either and must be plain names. Without fields the line is just
// {"frame":12,"event":"OnTimeOver"}.
void EventTrace::Write(const char* event, const std::vector<Field>& fields) {
    std::string line = "{\"frame\":" + Integer(PlimArvex::currentNetworkFrame) + ",\"event\":" + Quoted(event);
    for (const auto& [key, value] : fields) line += std::string(",\"") + key + "\":" + value;
    out_ << line << "}\n";
    // Flushed after each line, so the trace can be followed during the match and the last events
    // are not left in the stream's buffer.
    out_.flush();
}

}  // namespace arvex
