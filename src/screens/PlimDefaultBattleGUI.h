#pragma once
// The battle HUD as shown: per player a name, a life bar that drains and refills smoothly, a gauge
// meter, won-round images and a sliding alert; a centre alert; the round timer; the announcer; the
// pause menu on Start; and, in the training room, a scrolling display of the buttons pressed.
// Every widget is authored on the template and optional: a missing one skips its part.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/StoryRecords.h"
#include "platform/AssetHandle.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "screens/PlimBattleGUI.h"

namespace arvex {

class PlimControlsScript;

struct ComboAnnouncer {
    platform::AssetHandle<platform::AudioClip> audio;
    int hits = 0;

    void VisitFields(platform::FieldVisitor& v);
};

struct AnnouncerOptions {
    std::string announcerName;
    platform::AssetHandle<platform::AudioClip> round1;
    platform::AssetHandle<platform::AudioClip> round2;
    platform::AssetHandle<platform::AudioClip> round3;
    platform::AssetHandle<platform::AudioClip> otherRounds;
    platform::AssetHandle<platform::AudioClip> finalRound;
    platform::AssetHandle<platform::AudioClip> fight;
    platform::AssetHandle<platform::AudioClip> player1Wins;
    platform::AssetHandle<platform::AudioClip> player2Wins;
    platform::AssetHandle<platform::AudioClip> perfect;
    platform::AssetHandle<platform::AudioClip> firstHit;
    platform::AssetHandle<platform::AudioClip> counterHit;
    platform::AssetHandle<platform::AudioClip> parry;
    platform::AssetHandle<platform::AudioClip> timeOver;
    std::vector<ComboAnnouncer> combos;

    void VisitFields(platform::FieldVisitor& v);
};

class PlimDefaultBattleGUI : public PlimBattleGUI {
public:
    struct AlertGUI {
        platform::Ref<platform::Text> text;
        glm::vec3 initialPosition{0, 0, 0};
        glm::vec3 finalPosition{0, 0, 0};
        float movementSpeed = 15;

        void VisitFields(platform::FieldVisitor& v);
    };

    struct PlayerGUI {
        platform::Ref<platform::Text> name;
        platform::Ref<platform::Image> lifeBar;
        platform::Ref<platform::Image> gaugeMeter;
        std::vector<platform::Ref<platform::Image>> wonRoundsImages;
        AlertGUI alert;

        void VisitFields(platform::FieldVisitor& v);
    };

    enum class VisibleImagesMode { WonRounds, AllRounds };

    struct WonRoundsGUI {
        std::shared_ptr<platform::Sprite> NotFinishedRounds;
        std::shared_ptr<platform::Sprite> WonRounds;
        std::shared_ptr<platform::Sprite> LostRounds;
        VisibleImagesMode VisibleImages = VisibleImagesMode::WonRounds;

        int GetNumberOfRoundsImages() const;
        void VisitFields(platform::FieldVisitor& v);
    };

    // The announcer is set only when the template authors one.
    struct OptionalAnnouncer {
        std::optional<AnnouncerOptions> options;
        void VisitFields(platform::FieldVisitor& v);
    };

    using IconRow = std::vector<platform::Ref<platform::Image>>;

    bool muteAnnouncer = false;
    OptionalAnnouncer announcer;
    WonRoundsGUI wonRounds;
    PlayerGUI player1GUI;
    PlayerGUI player2GUI;
    AlertGUI mainAlert;
    platform::Ref<platform::Text> info;
    platform::Ref<platform::Text> timer;
    float lifeDownSpeed = 500;
    float lifeUpSpeed = 900;
    ScreenTemplate pauseScreen;
    std::vector<IconRow> player1InputIcons;
    std::vector<IconRow> player2InputIcons;
    bool isHiding = false;
    float player1AlertTimer = 0;
    float player2AlertTimer = 0;
    float mainAlertTimer = 0;
    platform::Ref<PlimArvexScreen> pauseScreenInstance;

    void OnShow() override;
    void SelectOption(int option, int player) override;
    void DoFixedUpdate() override;
    void OnHide() override;

    void OnNewAlert(const std::string& message, const PlimCharacterInfo* character) override;
    void OnTimer(float timeLeft) override;
    void OnInput(const std::vector<InputReferences>& references, int player) override;
    void OnGameBegin(const PlimCharacterInfo* player1Character, const PlimCharacterInfo* player2Character,
                     const StageOptions* stage) override;
    void OnGamePaused(bool paused) override;
    void OnRoundBegins(int round) override;
    void OnGameEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo* loser) override;
    void OnTimeOver() override;
    void OnRoundEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo* loser) override;

    virtual std::string FillMessagePlaceholders(const std::string& message, const PlimControlsScript* fighter);
    virtual std::string AnnounceMessage(const std::string& message, const PlimControlsScript* fighter);

    void VisitFields(platform::FieldVisitor& v) override;

    // The timer's text for a time left: the nearest whole second, halves to the even one.
    static std::string TimerText(float timeLeft);
    // A bar's fill: the fraction kept inside [0, 1], nothing for an empty whole.
    static float Fraction(float part, float whole);

private:
    void PlayAnnouncer(const platform::AssetHandle<platform::AudioClip> AnnouncerOptions::*clip) const;
    void ShowPlayerAlert(PlayerGUI& gui, float& alertTimer, const std::string& message, int player);
    void ShowCentreAlert(const std::string& message, float duration);
    bool SpritesReady() const;
    void ShowWonRound(int player, int imageIndex, const std::shared_ptr<platform::Sprite>& sprite);
    static void ReportMissingImages(int player, int expected, std::size_t found);
    void SetDebugTexts(bool enabled) const;
    void ClearInputDisplay(std::vector<IconRow>& rows) const;
};

ARVEX_ENUM_NAMES(PlimDefaultBattleGUI::VisibleImagesMode, VisibleImagesMode, WonRounds, AllRounds);

}  // namespace arvex
