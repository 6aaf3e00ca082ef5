/*
 * Plain data records that describe themselves to a visitor. VisitFields passes a name and a
 * non-const reference for each authored member, so one visitor type can read or change the records
 * without knowing their layout. The story records nest: StoryMode holds character stories, these
 * hold fight groups, and these hold battles, so a visitor has to accept lists, optionals and
 * nested records as well as simple values. State that exists only during play goes through
 * VisitRuntime, which keeps it out of an authored pass.
 */
#pragma once
// Story mode, stages, languages and the input references of the two seats. Characters and stages
// are named by their index in the configuration's lists.
#include <optional>
#include <string>
#include <vector>

#include "content/Enums.h"
#include "content/Fields.h"
#include "platform/AssetHandle.h"
#include "platform/AssetTypes.h"

namespace arvex {

using ScreenTemplate = platform::AssetHandle<platform::Template>;

// The int members are positions, not identities: reordering the lists they index changes which
// opponent or stage a battle means. A new battle already names entry 0 as its opponent, so a
// default index cannot be told from a chosen one.
struct StoryModeBattle {
    ScreenTemplate conversationBeforeBattle;
    ScreenTemplate conversationAfterBattle;
    int opponentCharacterIndex = 0;
    std::vector<int> possibleStagesIndexes;

    template <class V>
    void VisitFields(V& v) {
        // The key is a literal of its own, so renaming the member leaves the name a visitor sees
        // unchanged. A member added without a line here stays invisible to visitors.
        v("conversationBeforeBattle", conversationBeforeBattle);
        v("conversationAfterBattle", conversationAfterBattle);
        v("opponentCharacterIndex", opponentCharacterIndex);
        v("possibleStagesIndexes", possibleStagesIndexes);
    }
};

struct FightsGroup {
    // Independent of the list below: a new group has 4 here while opponents is still empty.
    int maxFights = 4;
    FightsGroupMode mode = FightsGroupMode::FightAgainstAllOpponentsInTheGroupInRandomOrder;
    std::string name;
    std::vector<StoryModeBattle> opponents;
    bool showOpponentsInEditor = false;

    template <class V>
    void VisitFields(V& v) {
        v("maxFights", maxFights);
        v("mode", mode);
        v("name", name);
        v("opponents", opponents);
        v("showOpponentsInEditor", showOpponentsInEditor);
    }
};

struct CharacterStory {
    ScreenTemplate opening;
    ScreenTemplate ending;
    std::vector<FightsGroup> fightsGroups;
    bool showStoryInEditor = false;

    template <class V>
    void VisitFields(V& v) {
        v("opening", opening);
        v("ending", ending);
        v("fightsGroups", fightsGroups);
        v("showStoryInEditor", showStoryInEditor);
    }
};

struct StoryMode {
    bool useSameStoryForAllCharacters = false;
    bool canCharactersFightAgainstThemselves = false;
    // An absent story differs from a present but empty one, and the optional is visited whole, so
    // the visitor must handle the missing case itself.
    std::optional<CharacterStory> defaultStory;
    std::vector<int> selectableCharactersInStoryMode;
    std::vector<int> selectableCharactersInVersusMode;
    // With selectableCharactersInStoryMode {4, 7}, entry 1 is the story of character 7. Inserting,
    // removing or reordering in one list needs the same change in the other.
    std::vector<CharacterStory> characterStories;  // entry k: the character at position k of selectableCharactersInStoryMode

    template <class V>
    void VisitFields(V& v) {
        v("useSameStoryForAllCharacters", useSameStoryForAllCharacters);
        v("canCharactersFightAgainstThemselves", canCharactersFightAgainstThemselves);
        v("defaultStory", defaultStory);
        v("selectableCharactersInStoryMode", selectableCharactersInStoryMode);
        v("selectableCharactersInVersusMode", selectableCharactersInVersusMode);
        v("characterStories", characterStories);
    }
};

struct StageOptions {
    std::string stageName;
    platform::AssetHandle<platform::Texture> screenshot;
    platform::AssetHandle<platform::Template> prefab;
    platform::AssetHandle<platform::AudioClip> music;
    float groundFriction = 100;
    // The defaults give a stage 76 wide, from -38 to 38, centred on 0.
    float leftBoundary = -38;
    float rightBoundary = 38;

    // A memberwise copy, so a new member is included here without further work, unlike in
    // VisitFields, where it needs its own line.
    StageOptions Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("stageName", stageName);
        v("screenshot", screenshot);
        v("prefab", prefab);
        v("music", music);
        v("groundFriction", groundFriction);
        v("leftBoundary", leftBoundary);
        v("rightBoundary", rightBoundary);
    }
};

// The texts of one language; a new one holds the English texts.
struct LanguageOptions {
    std::string languageName = "English";
    std::string start = "Start";
    std::string options = "Options";
    std::string credits = "Credits";
    std::string selectYourCharacter = "Select Your Character";
    std::string selectYourStage = "Select Your Stage";
    // The marker between percent signs is stored as ordinary text; this record does no
    // substitution, so a translation must carry the marker over unchanged.
    std::string round = "Round %round%";
    std::string finalRound = "Final Round";
    std::string fight = "Fight!";
    std::string firstHit = "First Hit!";
    std::string combo = "%number% hit combo!";
    std::string parry = "Parry!";
    std::string counterHit = "Counter!";
    std::string victory = "%character% wins!";
    std::string timeOver = "Time Over";
    std::string perfect = "Perfect!";
    std::string rematch = "Rematch";
    std::string quit = "Quit";
    bool defaultSelection = false;

    LanguageOptions Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("languageName", languageName);
        v("start", start);
        v("options", options);
        v("credits", credits);
        v("selectYourCharacter", selectYourCharacter);
        v("selectYourStage", selectYourStage);
        v("round", round);
        v("finalRound", finalRound);
        v("fight", fight);
        v("firstHit", firstHit);
        v("combo", combo);
        v("parry", parry);
        v("counterHit", counterHit);
        v("victory", victory);
        v("timeOver", timeOver);
        v("perfect", perfect);
        v("rematch", rematch);
        v("quit", quit);
        v("defaultSelection", defaultSelection);
    }
};

// One bindable input of a player seat.
struct InputReferences {
    // Starts at a real enumerator, as engineRelatedButton does, so a fresh record has no "unset"
    // state to test for.
    InputType inputType = InputType::HorizontalAxis;
    std::string inputButtonName;
    CommandInput engineRelatedButton = CommandInput::Foward;
    std::string joystickAxisName;
    std::string keyMapPositiveKeyName;
    std::string keyMapPositiveDefaultKey;
    std::string keyMapPositiveAlternativeKey;
    std::string keyMapNegativeKeyName;
    std::string keyMapNegativeDefaultKey;
    std::string keyMapNegativeAlternativeKey;
    platform::AssetHandle<platform::Texture> inputViewerIcon1;
    platform::AssetHandle<platform::Texture> inputViewerIcon2;
    platform::AssetHandle<platform::Texture> activeIcon;  // written by the fighter: the icon to show now

    RunTime<float> heldDown;  // seconds held, 0 once released

    // Each member is copied by its own rule, so what the copy holds in heldDown is decided by
    // RunTime, not here.
    InputReferences Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("inputType", inputType);
        v("inputButtonName", inputButtonName);
        v("engineRelatedButton", engineRelatedButton);
        v("joystickAxisName", joystickAxisName);
        v("keyMapPositiveKeyName", keyMapPositiveKeyName);
        v("keyMapPositiveDefaultKey", keyMapPositiveDefaultKey);
        v("keyMapPositiveAlternativeKey", keyMapPositiveAlternativeKey);
        v("keyMapNegativeKeyName", keyMapNegativeKeyName);
        v("keyMapNegativeDefaultKey", keyMapNegativeDefaultKey);
        v("keyMapNegativeAlternativeKey", keyMapNegativeAlternativeKey);
        v("inputViewerIcon1", inputViewerIcon1);
        v("inputViewerIcon2", inputViewerIcon2);
        // Visited with the authored fields although play writes it, so a visitor run during a
        // match meets the icon set last.
        v("activeIcon", activeIcon);
    }
    template <class V>
    void VisitRuntime(V& v) {
        // Only this pass reaches heldDown; a visitor that calls just VisitFields never sees it.
        v("heldDown", heldDown);
    }
};

}  // namespace arvex
