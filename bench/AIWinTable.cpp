// The rule-based CPU against the random one: for each difficulty, 20 seeded headless matches of the
// sample game, each character on each side, and how many the fuzzy side wins. Run a Release build:
//     arvex_ai_win_table [matches per difficulty]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchGame.h"
#include "fighter/PlimControlsScript.h"
#include "input/PlimArvexController.h"
#include "input/PlimRandomAI.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

namespace arvex::bench {
namespace {

enum class Outcome { FuzzyWins, RandomWins, Draw, Unfinished };

// Match i: the fuzzy CPU sits on seat 1 or 2 in turn, and each side plays each character in turn.
Outcome PlayMatch(AIDifficultyLevel level, int match) {
    BenchGame game;
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    if (!config || config->characters.size() < 2) return Outcome::Unfinished;
    const int fuzzySeat = match % 2 == 0 ? 1 : 2;
    const int randomSeat = 3 - fuzzySeat;
    const auto& fuzzyCharacter = config->characters[static_cast<std::size_t>((match / 2) % 2)];
    const auto& randomCharacter = config->characters[static_cast<std::size_t>((match / 4) % 2)];
    (fuzzySeat == 1 ? config->p1CharStorage : config->p2CharStorage) = fuzzyCharacter;
    (randomSeat == 1 ? config->p1CharStorage : config->p2CharStorage) = randomCharacter;
    config->aiOptions.selectedDifficultyLevel = level;
    game.Load(config);
    PlimArvex::SetAIDifficulty(level);
    // The other seat's CPU is the plain random opponent, whatever the engine setting.
    PlimArvexController* randomSeatController = PlimArvex::GetController(randomSeat);
    randomSeatController->cpuController(randomSeatController->gameObject()->AddComponent<PlimRandomAI>());
    platform::Random::Seed(static_cast<std::uint64_t>(1000 + match));

    bool ended = false;
    PlimArvex::OnGameEnds.Subscribe(GameEndsHandler([&ended](const PlimCharacterInfo*, const PlimCharacterInfo*) { ended = true; }));
    for (int frame = 0; frame < 60 * 60 * 8 && !ended; ++frame) game.Frame();
    if (!ended) return Outcome::Unfinished;
    const int fuzzyRounds = PlimArvex::GetControlsScript(fuzzySeat)->roundsWon;
    const int randomRounds = PlimArvex::GetControlsScript(randomSeat)->roundsWon;
    return fuzzyRounds > randomRounds ? Outcome::FuzzyWins : randomRounds > fuzzyRounds ? Outcome::RandomWins : Outcome::Draw;
}

}  // namespace
}  // namespace arvex::bench

int main(int argc, char** argv) {
    using namespace arvex;
    const int matches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::printf("| Difficulty | Fuzzy wins | Random wins | Draws | Unfinished |\n|---|---|---|---|---|\n");
    for (int level = 0; level < static_cast<int>(EnumCount<AIDifficultyLevel>()); ++level) {
        int counts[4] = {};
        for (int match = 0; match < matches; ++match)
            ++counts[static_cast<int>(bench::PlayMatch(static_cast<AIDifficultyLevel>(level), match))];
        std::printf("| %s | %d | %d | %d | %d |\n", std::string(EnumName(static_cast<AIDifficultyLevel>(level))).c_str(),
                    counts[0], counts[1], counts[2], counts[3]);
        std::fflush(stdout);
    }
    return 0;
}
