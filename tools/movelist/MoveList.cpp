/*
 * Renders the characters' moves as Markdown tables and splices them into a page between two
 * markers. MoveListSection writes the guard rules and then one table per character; each table row
 * is put together from small functions that phrase a move's input, guard, damage and links.
 * WithSection replaces an earlier section or appends a new one, and relies on the section carrying
 * both markers itself. The text depends on the config alone, apart from fixed wording, so an
 * unchanged config gives an unchanged section.
 */
#include "MoveList.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

#include "content/CharacterRecords.h"
#include "content/EnumTraits.h"
#include "content/MoveRecords.h"

namespace arvex::movelist {
namespace {

std::string Number(float value) {
    char text[32];
    // %g drops trailing zeros, so 30.0 prints as "30" and 0.5 as "0.5"; it keeps six significant
    // digits and switches to an exponent from a million up.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// "emberShot" reads as "Ember Shot".
std::string DisplayName(const std::string& moveName) {
    std::string name;
    for (char c : moveName) {
        // The character functions need an unsigned char value, since a negative char would be
        // undefined behaviour. Every capital after the first character gets a space, so a run of
        // capitals is split into single letters.
        if (std::isupper(static_cast<unsigned char>(c)) && !name.empty()) name += ' ';
        name += name.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    }
    return name;
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

// Buttons 1 to 6 are the three punches and the three kicks, as the README's controls name them.
std::string CommandName(CommandInput command) {
    static const char* const kButtons[] = {"LP", "MP", "HP", "LK", "MK", "HK"};
    switch (command) {
        case CommandInput::Foward: return "forward";
        case CommandInput::Back: return "back";
        case CommandInput::Up: return "up";
        case CommandInput::Down: return "down";
        default: break;
    }
    // Relies on Button1 to Button6 being consecutive in CommandInput. Anything outside that range
    // falls through to its enum name.
    const int button = static_cast<int>(command) - static_cast<int>(CommandInput::Button1);
    if (button >= 0 && button < 6) return kButtons[button];
    return std::string(EnumName(command));
}

bool IsAirborne(FighterState state) {
    return state == FighterState::StraightJump || state == FighterState::ForwardJump || state == FighterState::BackJump;
}

bool OnlyIn(const PlimMoveInfo& move, bool (*test)(FighterState)) {
    const auto& states = move.selfConditions.possibleMoveStates;
    // all_of is true for an empty list, so without this check a move with no state restriction
    // would be labelled as both crouching and airborne.
    return !states.empty() &&
           std::all_of(states.begin(), states.end(), [&](const PossibleMoveStates& entry) { return test(entry.possibleState); });
}

std::string Input(const PlimMoveInfo& move) {
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < move.buttonSequence.size(); ++i) {
        const std::string direction = CommandName(move.buttonSequence[i]);
        // The charge applies to the first direction alone. Back then forward, charged for 0.8 s
        // and executed with button 1, reads "hold back 0.8 s, forward + LP".
        steps.push_back(i == 0 && move.chargeMove ? "hold " + direction + " " + Number(move.chargeTiming) + " s" : direction);
    }
    std::vector<std::string> buttons;
    for (CommandInput button : move.buttonExecution) buttons.push_back(CommandName(button));
    std::string input = Join(buttons, " + ");
    // The prefixes are added from the inside out, so the order of these steps sets the word order:
    // release, then down, then the direction steps, then the air note. A move that also fires on
    // press gets no "release".
    if (move.onReleaseExecution && !move.onPressExecution) input = "release " + input;
    if (OnlyIn(move, [](FighterState state) { return state == FighterState::Crouch; })) input = "down + " + input;
    if (!steps.empty()) input = Join(steps, ", ") + " + " + input;
    if (OnlyIn(move, IsAirborne)) input = "in the air, " + input;
    std::vector<std::string> previous;
    for (const auto& before : move.previousMoves)
        if (before) previous.push_back(DisplayName(before->moveName));
    if (!previous.empty()) input += " right after " + Join(previous, " or ");
    return input;
}

std::string Damage(const HitContact& contact) {
    return Number(contact.damageOnHit) + (contact.damageType == DamageType::Percentage ? " %" : "");
}

// A throw's damage is its follow-up's.
std::string Damage(const PlimMoveInfo& move) {
    std::vector<std::string> damage;
    for (const Hit& hit : move.hits) {
        // The toss is followed one level deep, and a throw without a follow-up adds nothing, which
        // can leave the cell as "-". Other hits are listed one by one, so three hits read like
        // "30, 30, 40".
        if (hit.hitConfirmType == HitConfirmType::Throw) {
            if (hit.throwMove)
                for (const Hit& toss : hit.throwMove->hits) damage.push_back(Damage(toss));
        } else {
            damage.push_back(Damage(hit));
        }
    }
    for (const Projectile& projectile : move.projectiles) damage.push_back(Damage(projectile));
    return damage.empty() ? "-" : Join(damage, ", ");
}

// How the defender stops it: lows only crouching, overheads and high knock-downs only standing.
std::string Guard(const PlimMoveInfo& move) {
    // Both argument values are tried, so a throw of either sort counts and its hit types are not
    // looked at.
    if (move.IsThrow(true) || move.IsThrow(false)) return "no: break it";
    std::vector<std::string> guards;
    const auto add = [&](HitType type) {
        const char* guard = type == HitType::Low || type == HitType::Sweep                 ? "low"
                            : type == HitType::Overhead || type == HitType::HighKnockdown ? "high"
                                                                                           : "high or low";
        // Each guard is named once, in order of first appearance: a low, an overhead and another
        // low give "low, high". The search compares text, as the vector holds strings.
        if (std::find(guards.begin(), guards.end(), guard) == guards.end()) guards.push_back(guard);
    };
    for (const Hit& hit : move.hits) add(hit.hitType);
    for (const Projectile& projectile : move.projectiles) add(projectile.hitType);
    return guards.empty() ? "-" : Join(guards, ", ");
}

std::string Links(const PlimMoveInfo& move) {
    std::vector<std::string> notes;
    for (const FrameLink& link : move.frameLinks) {
        std::vector<std::string> names;
        for (const auto& linked : link.linkableMoves)
            if (linked) names.push_back(DisplayName(linked->moveName));
        // A link whose targets are all null would otherwise produce a sentence with no move in it.
        if (names.empty()) continue;
        const std::string targets = Join(names, " or ");
        // onBlock matters just for the last branch; the first two kinds of link are worded without
        // it.
        if (link.linkType == LinkType::CounterMove)
            notes.push_back("A blow caught answers with " + targets + ".");
        else if (link.linkType == LinkType::NoConditions)
            notes.push_back("Cancels into " + targets + ".");
        else
            notes.push_back("Cancels into " + targets + (link.onBlock ? " on hit or block." : " on hit."));
    }
    return Join(notes, " ");
}

std::string Cell(std::string text) {
    // A pipe inside the text would end the table cell early and shift the columns after it.
    std::replace(text.begin(), text.end(), '|', '/');
    return text;
}

std::string Row(const std::string& move, const std::string& input, const std::string& guard, const std::string& damage,
                const std::string& notes) {
    // The column order must match the header line in CharacterTable.
    return "| " + Cell(move) + " | " + Cell(input) + " | " + Cell(guard) + " | " + Cell(damage) + " | " + Cell(notes) + " |\n";
}

std::string Notes(const PlimMoveInfo& move) {
    const std::string links = Links(move);
    // The space goes in only when there is text on both sides of it.
    return move.description + (links.empty() || move.description.empty() ? "" : " ") + links;
}

enum class Kind { Super, Special, Throw, Normal };

Kind KindOf(const PlimMoveInfo& move) {
    // The order of the tests decides overlaps: a throw that costs gauge is a super, and a throw on
    // two buttons is a throw, not a special.
    if (move.gaugeUsage > 0) return Kind::Super;
    if (move.IsThrow(true) || move.IsThrow(false)) return Kind::Throw;
    if (!move.buttonSequence.empty() || move.chargeMove || move.buttonExecution.size() > 1) return Kind::Special;
    return Kind::Normal;
}

std::string Rows(const PlimMoveInfo& move, const PlimCharacterInfo& character) {
    const Kind kind = KindOf(move);
    std::string name = DisplayName(move.moveName);
    if (kind == Kind::Super) name += " (super, " + std::to_string(move.gaugeUsage) + " of " + std::to_string(character.maxGaugePoints) + " gauge)";
    if (kind == Kind::Special) name += " (special)";
    // A throw's own name is dropped for the generic one. The break row below uses the same input,
    // and a throw that costs gauge gets neither, being a super.
    if (kind == Kind::Throw) name = "Throw";
    std::string rows = Row(name, Input(move), Guard(move), Damage(move), Notes(move));
    if (kind == Kind::Throw && move.GetTechMove() != nullptr)
        rows += Row("Throw break", Input(move) + " as the opponent grabs", "-", "-",
                    "Both throws out at once break each other; nobody is hurt.");
    return rows;
}

// Moves no input casts (a throw's toss, a counter's answer) show only where they follow from.
std::string CharacterTable(const PlimCharacterInfo& character) {
    std::string text = "### " + character.characterName + "\n\n";
    if (!character.characterDescription.empty()) text += character.characterDescription + "\n\n";
    text += "| Move | Input | Block | Damage | Notes |\n|---|---|---|---|---|\n";
    // One pass per kind sorts the rows while keeping the config's order within a kind. This list,
    // not the enum, sets the order. KindOf returns a single kind, so no entry is written twice,
    // though a move entered in two stances gets a row for each.
    for (Kind kind : {Kind::Super, Kind::Special, Kind::Throw, Kind::Normal})
        for (const MoveSetData& stance : character.moves)
            for (const auto& move : stance.attackMoves)
                if (move && !move->buttonExecution.empty() && KindOf(*move) == kind) text += Rows(*move, character);
    return text + "\n";
}

// The button of a HoldButtonN or TapButtonN choice, else the direction the choice names.
template <class Choice>
std::string ChosenInput(Choice choice, Choice firstButton, const char* direction) {
    // Assumes the button choices are consecutive and come after the direction choices. HoldButton3
    // is 2 past HoldButton1, hence Button3, "HP"; a choice before the first button gives a
    // negative number and the direction is used.
    const int button = static_cast<int>(choice) - static_cast<int>(firstButton);
    return button >= 0 ? CommandName(static_cast<CommandInput>(static_cast<int>(CommandInput::Button1) + button)) : direction;
}

std::string GuardRules(const BlockOptions& block) {
    std::string rules;
    if (block.blockType == BlockType::None) {
        rules += "- Block: not in this game. Throws cannot be blocked.\n";
    } else {
        rules += block.blockType == BlockType::AutoBlock
                     ? "- Block: a fighter who is not attacking blocks on their own"
                     : "- Block: hold " + ChosenInput(block.blockType, BlockType::HoldButton1, "back") +
                           "; crouch while blocking to stop lows and sweeps, stand to stop overheads and high knock-downs";
        // Finishes the sentence begun just above, which is why that one has no full stop or line
        // break.
        rules += block.allowAirBlock ? "; in the air too. Throws cannot be blocked.\n" : ", on the ground. Throws cannot be blocked.\n";
    }
    if (block.parryType == ParryType::None) {
        rules += "- Parry: not in this game.\n";
    } else {
        // Used when the choice is not a button; ChosenInput ignores it otherwise.
        const char* direction = block.parryType == ParryType::TapBack ? "back" : "forward";
        rules += "- Parry: tap " + ChosenInput(block.parryType, ParryType::TapButton1, direction) + " at most " +
                 Number(block.parryTiming) + " s before a blow lands" + (block.allowAirParry ? "" : ", on the ground") +
                 "; lows and sweeps only crouching, overheads only standing. Throws cannot be parried.\n";
    }
    return rules;
}

}  // namespace

std::string MoveListSection(const PlimGlobalInfo& config) {
    // The section starts with the begin marker and ends with the end marker and a newline, which
    // is what WithSection looks for on the next run.
    std::string text = std::string(kBeginMarker) + "\n## Move lists\n\n" +
                       "Written by `ninja -C build move_list` from each character's moves. LP, MP and HP are the light, "
                       "medium and heavy punch (buttons 1 to 3), LK, MK and HK the kicks (buttons 4 to 6); forward and "
                       "back are toward and away from the opponent. \"Block\" is the guard that stops a move.\n\n"
                       "Every character:\n";
    // A config without block options is described by the defaults of BlockOptions.
    text += GuardRules(config.blockOptions.value_or(BlockOptions{}));
    text += "\n";
    for (const auto& character : config.characters)
        if (character) text += CharacterTable(*character);
    return text + kEndMarker + "\n";
}

std::string WithSection(const std::string& page, const std::string& section) {
    const std::size_t begin = page.find(kBeginMarker);
    // Searching from the begin marker skips a stray end marker earlier in the page. If either
    // marker is not found, end is npos and the section is appended.
    const std::size_t end = begin == std::string::npos ? std::string::npos : page.find(kEndMarker, begin);
    if (end == std::string::npos) {
        std::string grown = page;
        // Ends the last line first, so the section follows one blank line: "Intro" becomes
        // "Intro", an empty line, then the section. An empty page becomes the section alone.
        if (!grown.empty() && grown.back() != '\n') grown += '\n';
        return grown + (grown.empty() ? "" : "\n") + section;
    }
    std::size_t after = end + std::string(kEndMarker).size();
    // The section brings its own newline, so the old one is swallowed; otherwise each run would
    // add another blank line after the section.
    if (after < page.size() && page[after] == '\n') ++after;
    return page.substr(0, begin) + section + page.substr(after);
}

}  // namespace arvex::movelist
