// The rule-based CPU against the random one: for each difficulty, 20 seeded headless matches of the
// sample game, each character on each side, how many the fuzzy side wins and how much of its damage
// its throws deal (a CPU that wins by one reaction shows there). Run a Release build:
//     arvex_ai_win_table [matches per difficulty]
#include <cstdio>
#include <cstdlib>
#include <set>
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

struct Result {
    Outcome outcome = Outcome::Unfinished;
    int fuzzyRounds = 0;
    int randomRounds = 0;
    float fuzzyLife = 0;  // the fuzzy fighter's life left at the end, as a fraction
    float fuzzyDamage = 0;
    float throwDamage = 0;  // dealt while the fuzzy fighter played a throw's follow-up
};

// The moves a landed throw turns into: what deals a throw's damage.
std::set<std::string> ThrowFollowUps(const PlimCharacterInfo& character) {
    std::set<std::string> names;
    for (const MoveSetData& stance : character.moves)
        for (const auto& move : stance.attackMoves)
            if (move)
                for (const Hit& hit : move->hits)
                    if (hit.hitConfirmType == HitConfirmType::Throw && hit.throwMove) names.insert(MoveAssetName(hit.throwMove));
    return names;
}

// Match i: the fuzzy CPU sits on seat 1 or 2 in turn, and each side plays each character in turn.
Result PlayMatch(AIDifficultyLevel level, int match) {
    BenchGame game;
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    if (!config || config->characters.size() < 2) return {};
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
    auto* randomCpu = randomSeatController->gameObject()->AddComponent<PlimRandomAI>();
    randomCpu->player(randomSeat);
    randomSeatController->cpuController(randomCpu);
    platform::Random::Seed(static_cast<std::uint64_t>(1000 + match));

    bool ended = false;
    PlimArvex::OnGameEnds.Subscribe(GameEndsHandler([&ended](const PlimCharacterInfo*, const PlimCharacterInfo*) { ended = true; }));
    const std::set<std::string> throws = ThrowFollowUps(*fuzzyCharacter);
    Result result;
    float randomLife = 0;  // before the damage, kept up to date every frame (a new round refills without an event)
    PlimArvex::OnLifePointsChange.Subscribe(LifePointsChangeHandler([&](float life, const PlimCharacterInfo* character) {
        const PlimControlsScript* fuzzy = PlimArvex::GetControlsScript(fuzzySeat);
        if (fuzzy == nullptr || character == nullptr || character != fuzzy->opInfo) return;
        const float damage = randomLife - life;
        randomLife = life;
        if (damage <= 0) return;
        result.fuzzyDamage += damage;
        if (fuzzy->currentMove && throws.contains(fuzzy->currentMove->name)) result.throwDamage += damage;
    }));
    for (int frame = 0; frame < 60 * 60 * 8 && !ended; ++frame) {
        if (const PlimControlsScript* random = PlimArvex::GetControlsScript(randomSeat); random && random->myInfo)
            randomLife = random->myInfo->currentLifePoints;
        game.Frame();
    }
    if (!ended) return {};
    const PlimControlsScript* fuzzy = PlimArvex::GetControlsScript(fuzzySeat);
    result.fuzzyRounds = fuzzy->roundsWon;
    result.randomRounds = PlimArvex::GetControlsScript(randomSeat)->roundsWon;
    result.fuzzyLife = fuzzy->myInfo->currentLifePoints / static_cast<float>(fuzzy->myInfo->lifePoints);
    result.outcome = result.fuzzyRounds > result.randomRounds   ? Outcome::FuzzyWins
                     : result.randomRounds > result.fuzzyRounds ? Outcome::RandomWins
                                                                : Outcome::Draw;
    return result;
}

}  // namespace
}  // namespace arvex::bench

int main(int argc, char** argv) {
    using namespace arvex;
    const int matches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::printf("| Difficulty | Fuzzy wins | Random wins | Draws | Unfinished | Rounds fuzzy : random | Fuzzy life left | "
                "Fuzzy damage by throws |\n"
                "|---|---|---|---|---|---|---|---|\n");
    for (int level = 0; level < static_cast<int>(EnumCount<AIDifficultyLevel>()); ++level) {
        int counts[4] = {};
        int fuzzyRounds = 0, randomRounds = 0;
        float life = 0, damage = 0, throwDamage = 0;
        for (int match = 0; match < matches; ++match) {
            const bench::Result result = bench::PlayMatch(static_cast<AIDifficultyLevel>(level), match);
            ++counts[static_cast<int>(result.outcome)];
            fuzzyRounds += result.fuzzyRounds;
            randomRounds += result.randomRounds;
            life += result.fuzzyLife;
            damage += result.fuzzyDamage;
            throwDamage += result.throwDamage;
        }
        std::printf("| %s | %d | %d | %d | %d | %d : %d | %.0f %% | %.0f %% |\n",
                    std::string(EnumName(static_cast<AIDifficultyLevel>(level))).c_str(), counts[0], counts[1], counts[2],
                    counts[3], fuzzyRounds, randomRounds, 100.0f * life / static_cast<float>(matches),
                    damage > 0 ? 100.0f * throwDamage / damage : 0.0f);
        std::fflush(stdout);
    }
    return 0;
}
