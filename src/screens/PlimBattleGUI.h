#pragma once
// The base of the battle HUD. While shown it listens to twelve battle events through one
// overridable handler each, keeps a small record per player, and decides which screen follows the
// end of a game. Everything visible belongs to the presentation class.
#include <string>
#include <vector>

#include "content/CharacterRecords.h"
#include "content/HitRecords.h"
#include "content/StoryRecords.h"
#include "screens/PlimArvexScreen.h"

namespace arvex {

struct PlimMoveInfo;

class PlimBattleGUI : public PlimArvexScreen {
public:
    struct PlayerInfo {
        const PlimCharacterInfo* character = nullptr;
        float targetLife = 0;
        float totalLife = 0;
        int wonRounds = 0;
    };

    PlayerInfo player1;
    PlayerInfo player2;
    // From game begins to game ends; the presentation stands still while it is false.
    bool isRunning = false;

    void OnShow() override;
    void OnHide() override;

    virtual void OnMove(const PlimMoveInfo* move, const PlimCharacterInfo* character);
    virtual void OnNewAlert(const std::string& message, const PlimCharacterInfo* character);
    virtual void OnTimer(float timeLeft);
    virtual void OnInput(const std::vector<InputReferences>& references, int player);
    virtual void OnGameBegin(const PlimCharacterInfo* player1Character, const PlimCharacterInfo* player2Character,
                             const StageOptions* stage);
    virtual void OnGamePaused(bool paused);
    virtual void OnLifePointsChange(float lifePoints, const PlimCharacterInfo* character);
    virtual void OnHit(const HitBox* hitBox, const PlimMoveInfo* move, const PlimCharacterInfo* character);
    virtual void OnRoundBegins(int round);
    virtual void OnGameEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo* loser);
    virtual void OnTimeOver();
    virtual void OnRoundEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo* loser);

private:
    // Subscribes (true) or unsubscribes every handler, in the one order both use.
    void Listen(bool subscribe);
};

}  // namespace arvex
