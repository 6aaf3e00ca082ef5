// The event bus: subscription order, removing the last equal handler, raising from a list read once,
// and the side effects of the game-begins and game-ends raisers.
#include <gtest/gtest.h>

#include "MatchFakes.h"
#include "content/MoveRecords.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace arvex::test {
namespace {

// A component, so each listener belongs to a scene object and can be destroyed along with it,
// which the destroyed-object test relies on.
class Listener : public platform::Component {
public:
    std::string label;
    // Joins label and round number, so "a" called for round 2 leaves "a2" in the shared list and
    // one string tells who ran and for which raise.
    void OnRound(int round) { Record(label + std::to_string(round)); }
};

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The call list is a function-local static that outlives each fixture, so without this a
        // test would start with the calls of the one before.
        Calls().clear();
        harness.Boot(std::make_shared<PlimGlobalInfo>());
        a = MakeListener("a");
        b = MakeListener("b");
    }
    static Listener* MakeListener(const std::string& label) {
        auto* listener = platform::Scene::CreateObject(label)->AddComponent<Listener>();
        listener->label = label;
        return listener;
    }
    // Builds a new handler on each call. Unsubscribing with a freshly built one works because
    // handlers bound to the same listener and method compare equal, so no test has to keep the
    // original.
    static RoundBeginsHandler Handler(Listener* listener) { return RoundBeginsHandler::Bind(listener, &Listener::OnRound); }

    GameHarness harness;
    Listener* a = nullptr;
    Listener* b = nullptr;
};

TEST_F(EventBusTest, HandlersRunInSubscriptionOrderAndUnsubscribeRemovesTheLastEqualOne) {
    PlimArvex::OnRoundBegins.Subscribe(Handler(a));
    PlimArvex::OnRoundBegins.Subscribe(Handler(b));
    // The same handler is added a second time on purpose: duplicates are kept and each one is
    // called, so a single raise gives a1, b1, a1.
    PlimArvex::OnRoundBegins.Subscribe(Handler(a));
    PlimArvex::FireRoundBegins(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a1", "b1", "a1"}));

    Calls().clear();
    // Of the two equal entries the later one goes, leaving a before b. Had the first been removed,
    // the next raise would record b2 before a2.
    PlimArvex::OnRoundBegins.Unsubscribe(Handler(a));
    PlimArvex::FireRoundBegins(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a2", "b2"}));

    Calls().clear();
    PlimArvex::OnRoundBegins.Unsubscribe(Handler(a));
    PlimArvex::OnRoundBegins.Unsubscribe(Handler(a));  // none left: nothing happens
    PlimArvex::FireRoundBegins(3);
    EXPECT_EQ(Calls(), std::vector<std::string>{"b3"});
}

TEST_F(EventBusTest, ARaiseCallsTheHandlersItStartedWithEvenWhenOneUnsubscribesOthers) {
    // Takes b out while the raise that is due to call b is still running. It is subscribed ahead
    // of b, so b's turn has yet to come. The first raise still records b1 from the list it read at
    // its start, and the second finds b gone.
    const RoundBeginsHandler remover([this](int) {
        Record("remover");
        PlimArvex::OnRoundBegins.Unsubscribe(Handler(b));
    });
    PlimArvex::OnRoundBegins.Subscribe(remover);
    PlimArvex::OnRoundBegins.Subscribe(Handler(b));
    PlimArvex::FireRoundBegins(1);
    PlimArvex::FireRoundBegins(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"remover", "b1", "remover"}));
}

TEST_F(EventBusTest, AHandlerOnADestroyedObjectIsNotCalled) {
    PlimArvex::OnRoundBegins.Subscribe(Handler(a));
    PlimArvex::OnRoundBegins.Subscribe(Handler(b));
    platform::Scene::Destroy(a->gameObject());
    // One frame passes between the destruction and the raise, so the test covers a listener whose
    // object is already gone. The subscription itself was never removed.
    harness.RunFrames(1);
    PlimArvex::FireRoundBegins(1);
    EXPECT_EQ(Calls(), std::vector<std::string>{"b1"});
}

// The harness's trace watches the bus as the launcher's does: it is no listener the game reacts to.
TEST_F(EventBusTest, GameBeginsWithoutListenersLeavesTheGameStoppedWhileTheTraceWatches) {
    // Empties the trace first, so that the check for no events speaks about this raise alone.
    harness.ClearEvents();
    PlimArvex::FireGameBegins();
    EXPECT_FALSE(PlimArvex::gameRunning);
    EXPECT_TRUE(harness.events().empty()) << "an event without listeners is not raised";

    PlimCharacterInfo kaito, mira;
    kaito.characterName = "Kaito";
    mira.characterName = "Mira";
    PlimArvex::SetPlayer1(&kaito);
    PlimArvex::SetPlayer2(&mira);
    // Read inside the handler, not after the raise, to show that gameRunning is already set by the
    // time listeners are called.
    bool runningWhenCalled = false;
    PlimArvex::OnGameBegin.Subscribe(GameBeginHandler(
        [&](const PlimCharacterInfo*, const PlimCharacterInfo*, const StageOptions*) { runningWhenCalled = PlimArvex::gameRunning; }));
    PlimArvex::FireGameBegins();
    EXPECT_TRUE(runningWhenCalled);
}

TEST_F(EventBusTest, GameBeginsNamesBothCharactersAndTheStage) {
    PlimCharacterInfo kaito, mira;
    kaito.characterName = "Kaito";
    mira.characterName = "Mira";
    PlimArvex::SetPlayer1(&kaito);
    PlimArvex::SetPlayer2(&mira);
    // The handler does nothing, but one must be there: with the trace as the only watcher the
    // event is not raised, and no line would be written.
    PlimArvex::OnGameBegin.Subscribe(GameBeginHandler([](const PlimCharacterInfo*, const PlimCharacterInfo*, const StageOptions*) {}));
    PlimArvex::FireGameBegins();
    EXPECT_TRUE(PlimArvex::gameRunning);
    EXPECT_EQ(harness.events().back(), R"({"frame":0,"event":"OnGameBegin","player1":"Kaito","player2":"Mira","stage":null})");
}

TEST_F(EventBusTest, GameEndsRestoresSpeedStopsTheGameAndNotesWhetherPlayerOneWon) {
    // The three records have equal contents and differ only by address. The copyOfPlayer1 case
    // therefore shows that the winner is recognised by identity, not by comparing fields.
    PlimCharacterInfo player1, copyOfPlayer1, player2;
    PlimArvex::SetPlayer1(&player1);
    PlimArvex::config->gameSpeed = 0.5f;
    struct Case {
        const PlimCharacterInfo* winner;
        bool player1Won;
    };
    for (const Case& c : {Case{&player1, true}, Case{&copyOfPlayer1, false}, Case{&player2, false}, Case{nullptr, false}}) {
        // Puts back the pause and both flags for each case, because the raise in the previous pass
        // has undone them and the checks would otherwise pass on leftovers.
        PlimArvex::PauseGame(true);
        PlimArvex::gameRunning = true;
        PlimArvex::newRoundCast = true;
        PlimArvex::FireGameEnds(c.winner, &player2);
        EXPECT_EQ(platform::Time::timeScale(), 0.5f);
        EXPECT_FALSE(PlimArvex::gameRunning);
        EXPECT_FALSE(PlimArvex::newRoundCast);
        // A null winner is accepted and counts as player one not having won.
        EXPECT_EQ(PlimArvex::player1WonLastGame, c.player1Won);
    }
}

TEST_F(EventBusTest, TheTracePrintsEachEventWithItsArgumentsByName) {
    PlimCharacterInfo kaito;
    kaito.characterName = "Kaito";
    PlimMoveInfo jab;
    jab.moveName = "Jab";
    HitBox head;
    head.bodyPart = BodyPart::head;
    std::vector<InputReferences> inputs(1);
    inputs[0].inputButtonName = "P1Button1";

    harness.ClearEvents();
    PlimArvex::SetLifePoints(812.5f, &kaito);
    // Quotes in the text must come out escaped so the line stays valid JSON, and a null character
    // is printed as null.
    PlimArvex::FireAlert("Round \"1\"", nullptr);
    PlimArvex::FireHit(&head, &jab, &kaito);
    PlimArvex::FireMove(&jab, &kaito);
    PlimArvex::PauseGame(true);
    PlimArvex::CastInput({}, 1);  // nothing pressed: no line
    PlimArvex::CastInput(inputs, 2);
    PlimArvex::FireTimeOver();

    // Compares the whole list, so an extra line fails as well as a missing one. The frame stays 0
    // because no frame is run here.
    EXPECT_EQ(harness.events(), (std::vector<std::string>{
                                    R"({"frame":0,"event":"OnLifePointsChange","lifePoints":812.5,"character":"Kaito"})",
                                    R"({"frame":0,"event":"OnNewAlert","text":"Round \"1\"","character":null})",
                                    R"({"frame":0,"event":"OnHit","hitBox":"head","move":"Jab","character":"Kaito"})",
                                    R"({"frame":0,"event":"OnMove","move":"Jab","character":"Kaito"})",
                                    R"({"frame":0,"event":"OnGamePaused","paused":true})",
                                    R"({"frame":0,"event":"OnInput","inputs":["P1Button1"],"player":2})",
                                    R"({"frame":0,"event":"OnTimeOver"})",
                                }));
}

}  // namespace
}  // namespace arvex::test
