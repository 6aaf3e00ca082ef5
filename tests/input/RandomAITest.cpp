// The random CPU opponent: its distance bands, its draws and its real-time decision rate.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "content/AIOptionRecords.h"
#include "fighter/PlimControlsScript.h"
#include "input/PlimRandomAI.h"
#include "match/PlimArvex.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace arvex::test {
namespace {

// Sets only the range. The probabilities stay at the record's defaults, and the draw test counts
// on those being 0.5 when it replays the numbers by hand.
AIDistanceBehaviour Band(int begins, int ends) {
    AIDistanceBehaviour band;
    band.proximityRangeBegins = begins;
    band.proximityRangeEnds = ends;
    return band;
}

// Sets up two fighters who are each other's opponent, and one AI reading for player 1. The single
// band from 0 to 100 covers every value DistancePercent can give, so a band is found wherever the
// fighters stand.
class RandomAITest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Reset();
        PlimArvex::config = std::make_shared<PlimGlobalInfo>();
        own = Fighter("Player1");
        opponent = Fighter("Player2");
        // The AI finds its opponent through this link. With it null, every reading is empty, as
        // the test without an opponent shows.
        own->opControlsScript = opponent;
        opponent->opControlsScript = own;
        PlimArvex::p1ControlsScript = own;
        PlimArvex::p2ControlsScript = opponent;
        Place(0, 2);

        // Sized once and not grown afterwards, because the AI keys its pending inputs by the
        // address of each element. A reallocation would leave those keys pointing at freed memory.
        references.resize(4);
        references[0].inputType = InputType::HorizontalAxis;
        references[1].inputType = InputType::VerticalAxis;
        references[2].inputType = InputType::Button;
        references[2].engineRelatedButton = CommandInput::Button1;
        references[3].inputType = InputType::Button;
        references[3].engineRelatedButton = CommandInput::Start;
        ai = platform::Scene::CreateObject("Arvex")->AddComponent<PlimRandomAI>();
        ai->player(1);
        ai->Initialize(references);
        // Added after Initialize, which works because the bands are looked up in the configuration
        // at each reading. Tests can therefore change or clear them at any time.
        bands().push_back(Band(0, 100));
    }
    void TearDown() override { platform::Engine::Reset(); }

    // Fighters stay disabled: only their public state is read.
    static PlimControlsScript* Fighter(const char* name) {
        auto* fighter = platform::Scene::CreateObject(name)->AddComponent<PlimControlsScript>();
        fighter->enabled = false;
        return fighter;
    }
    // Only the sign and size of the difference in x matter to these tests; y and z stay at 0.
    void Place(float ownX, float opponentX) {
        own->transform()->SetLocalPosition({ownX, 0, 0});
        opponent->transform()->SetLocalPosition({opponentX, 0, 0});
    }
    static std::vector<AIDistanceBehaviour>& bands() { return PlimArvex::config->aiOptions.distanceBehaviour; }
    // Reads in the order of the references: horizontal, vertical, attack, Start. The order
    // matters, since each reading may take numbers from the shared random sequence.
    std::vector<InputSample> ReadAll() {
        std::vector<InputSample> samples;
        for (const InputReferences& reference : references) samples.push_back(ai->ReadInput(&reference));
        return samples;
    }

    PlimControlsScript* own = nullptr;
    PlimControlsScript* opponent = nullptr;
    std::vector<InputReferences> references;
    PlimRandomAI* ai = nullptr;
};

// 0.125 is 12.5 percent and goes down to the even 12, while 0.375 is 37.5 and goes up to the even
// 38. Values beyond the range are clamped, so 1.7 gives 100 and -0.2 gives 0, and NaN counts as 0.
TEST(RandomAIDistanceTest, DistanceIsAWholePercentRoundedHalfToEven) {
    const struct {
        float normalized;
        int percent;
    } cases[] = {{0.125f, 12}, {0.375f, 38}, {0.5f, 50}, {1.7f, 100}, {-0.2f, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(PlimRandomAI::DistancePercent(c.normalized), c.percent) << c.normalized;
}

// Both ends of a band are inclusive, so 31 falls in the band from 31 to 60. At 20 two bands match
// and the first wins. At 70 none matches in the third and fourth cases, and of the bands ending at
// 60 the later one is taken, index 1 both times.
TEST(RandomAIDistanceTest, TheFirstBandHoldingTheDistanceElseTheLastEndingFurthest) {
    const struct {
        std::vector<AIDistanceBehaviour> bands;
        int distance;
        int chosen;  // index, -1 for none
    } cases[] = {
        {{Band(0, 30), Band(31, 60)}, 80, 1},
        {{Band(0, 30), Band(10, 30)}, 20, 0},
        {{Band(40, 60), Band(0, 60)}, 70, 1},
        {{Band(0, 60), Band(40, 60), Band(0, 20)}, 70, 1},
        {{Band(0, 30), Band(31, 60)}, 31, 1},
        {{}, 50, -1},
    };
    for (const auto& c : cases) {
        const AIDistanceBehaviour* band = PlimRandomAI::ChooseBand(c.bands, c.distance);
        // ChooseBand returns a pointer into the vector it was given, so subtracting data() yields
        // the index. Null means there was no band to choose.
        const int chosen = band ? static_cast<int>(band - c.bands.data()) : -1;
        EXPECT_EQ(chosen, c.chosen) << "distance " << c.distance;
    }
}

// Lets the AI read once, then replays the same seed by hand and expects the same samples. Over the
// 40 seeds the opponent stands on the right for odd ones and on the left for even ones.
TEST_F(RandomAITest, EachAxisDrawsR1ThenR2AndEachAttackButtonOneNumber) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const bool opponentLeft = seed % 2 == 0;
        Place(0, opponentLeft ? -2.0f : 2.0f);
        platform::Random::Seed(seed);
        const std::vector<InputSample> samples = ReadAll();
        // The number that follows everything the AI drew. Comparing it with the replay shows that
        // the AI took exactly as many numbers as expected, not just that the samples agree.
        const float afterwards = platform::Random::Value();

        platform::Random::Seed(seed);
        const auto hit = [](float probability) { return platform::Random::Value() < probability ? 1.0f : 0.0f; };
        // Drawn in a statement of its own, because C++ does not fix the order in which the two
        // operands of a subtraction are evaluated. Drawing both inside one expression could swap
        // them.
        const float forward = hit(0.5f);
        // Forward and back cancel out when both hit. With the opponent on the left, forward alone
        // gives -1 * (1 - 0) = -1, and back alone gives -1 * (0 - 1) = 1.
        const float horizontal = (opponentLeft ? -1.0f : 1.0f) * (forward - hit(0.5f));
        const float jump = hit(0.5f);
        const float vertical = jump - hit(0.5f);
        const bool attack = hit(0.5f) > 0;
        // Start draws nothing: the next number is the one after the attack's.
        EXPECT_EQ(platform::Random::Value(), afterwards) << "seed " << seed;
        EXPECT_EQ(samples, (std::vector<InputSample>{InputSample(horizontal), InputSample(vertical),
                                                     InputSample(attack), InputSample::empty}))
            << "seed " << seed;
    }
}

// Probabilities of 1 and 0 take chance out, so each case has a single right answer. Forbidden
// attacks read as the empty sample, whereas forbidden movement reads as an axis sample of 0.
TEST_F(RandomAITest, AKnockedDownOpponentAndTheSidesDecideWhatIsDrawn) {
    AIDistanceBehaviour& band = bands().front();
    band.movingForwardProbability = 1;
    band.movingBackProbability = 0;
    band.jumpingProbability = 1;
    band.crouchProbability = 0;
    band.attackProbability = 1;
    const InputSample none = InputSample::empty;
    const struct {
        const char* what;
        bool down, attackWhenDown, moveWhenDown;
        float opponentX;
        std::vector<InputSample> expected;
    } cases[] = {
        {"standing opponent to the right", false, false, false, 2,
         {InputSample(1.0f), InputSample(1.0f), InputSample(true), none}},
        {"standing opponent to the left", false, false, false, -2,
         {InputSample(-1.0f), InputSample(1.0f), InputSample(true), none}},
        {"same place counts as to the right", false, false, false, 0,
         {InputSample(1.0f), InputSample(1.0f), InputSample(true), none}},
        {"down: no attacks, still moving", true, false, true, 2,
         {InputSample(1.0f), InputSample(1.0f), none, none}},
        {"down: attacks, no moving", true, true, false, 2,
         {InputSample(0.0f), InputSample(0.0f), InputSample(true), none}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Place(0, c.opponentX);
        opponent->currentState = c.down ? FighterState::Down : FighterState::Stand;
        PlimArvex::config->aiOptions.attackWhenEnemyIsDown = c.attackWhenDown;
        PlimArvex::config->aiOptions.moveWhenEnemyIsDown = c.moveWhenDown;
        EXPECT_EQ(ReadAll(), c.expected);
    }
}

TEST_F(RandomAITest, NoOpponentOrNoBandsIsNoInput) {
    bands().clear();
    for (const InputSample& sample : ReadAll()) EXPECT_EQ(sample, InputSample::empty);
    // The band is put back so that the missing opponent is the only reason left for the second
    // round of empty readings.
    bands().push_back(Band(0, 100));
    own->opControlsScript = nullptr;
    for (const InputSample& sample : ReadAll()) EXPECT_EQ(sample, InputSample::empty);
}

TEST_F(RandomAITest, DecidesEveryInputFrequencyOfRealTimeAndIsEmptyBetween) {
    // Makes each decision visible: a pressed attack button in the pending inputs marks a frame in
    // which the AI decided.
    bands().front().attackProbability = 1;
    const auto decisionFrames = [&](int frames) {
        std::vector<int> decided;
        for (int frame = 0; frame < frames; ++frame) {
            platform::Engine::RunFrame(1.0 / 60);
            ai->DoUpdate();
            if (ai->pendingInputs.at(&references[2]).button) decided.push_back(frame);
            else EXPECT_EQ(ai->pendingInputs.at(&references[0]), InputSample::empty);
        }
        return decided;
    };

    const std::vector<int> decided = decisionFrames(120);
    // With at most 19 frames between decisions, 120 frames hold at least six, so five leaves some
    // room.
    ASSERT_GE(decided.size(), 5u);
    int previous = 0;  // the first call sets the clock going
    for (int frame : decided) {
        // At 60 frames a second, 18 frames are 0.3 seconds, and rounding of the clock can push a
        // decision to the next frame. The first gap is counted from frame 0, so a decision in
        // frame 0 itself would fail here.
        EXPECT_TRUE(frame - previous == 18 || frame - previous == 19) << "decision at frame " << frame;
        previous = frame;
    }

    // With no interval, each of the three frames decides.
    PlimArvex::config->aiOptions.inputFrequency = 0;
    EXPECT_EQ(decisionFrames(3).size(), 3u);
}

// DoUpdate stamps the clock with real time, and Initialize puts it back to minus infinity, the
// value that marks a clock not yet started.
TEST_F(RandomAITest, InitializeRestartsTheDecisionClock) {
    platform::Engine::RunFrame(1.0);
    ai->DoUpdate();
    EXPECT_EQ(ai->lastInputTime, platform::Time::realtimeSinceStartup());
    ai->Initialize(references);
    EXPECT_EQ(ai->lastInputTime, -std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace arvex::test
