// A presentation that records every call together with the game state it saw.
#pragma once

#include <string>
#include <vector>

#include "ai/movegen.h"
#include "ai/search.h"
#include "game/game.h"
#include "game/presentation.h"

namespace tumik {

struct Call {
    std::string name;
    GamePhaseCode phase;  // the game's phase when the call came
    int marks;            // Position.markCount
    int halves;           // recorded halves in MoveList
    bool searching;       // made by the search's redraws after its root moves
    Cell cell;          // the cell of an animation
    std::string text;
};

inline int RecordedHalves(const GameRecord& list) { return static_cast<int>(RecordedMarks(list).size()); }

// The game state of a fresh start, without the front end's steps.
inline void FreshGame(GameState& game) {
    ResetGame(game);
    InitAITables();
}

// Records the calls the flow makes while it plays game.
class Recorder : public Presentation {
public:
    explicit Recorder(GameState& game) : game(game) {}

    void InitInterface() override { Note("InitInterface"); }
    void InitMusic() override { Note("InitMusic"); }
    void InitSound() override { Note("InitSound"); }
    void LoadSettings() override { Note("LoadSettings"); }
    void DrawScene() override { Note("DrawScene"); }
    void PresentScene() override { Note("PresentScene"); }
    void PumpEvents() override { Note("PumpEvents"); }
    void AnimateNewX(const Cell& cell) override { Note("AnimateNewX", cell); game.phase = PhaseAnimation; }
    void AnimateNewO(const Cell& cell) override { Note("AnimateNewO", cell); game.phase = PhaseAnimation; }
    void ResetMovesListScroll() override { Note("ResetMovesListScroll"); }
    void PlaySoundX() override { Note("PlaySoundX"); }
    void PlaySoundO() override { Note("PlaySoundO"); }
    void PlayGameEndSound() override { Note("PlayGameEndSound"); }
    void ShowMessage(const std::string& text) override { Note("ShowMessage").text = text; }

    // The calls as one line of names, each drawing call with the phase it saw
    // ("DrawScene@2"), and the redraws of one search as the single word "Search".
    std::string Trace() const {
        std::string out;
        for (size_t i = 0; i < calls.size(); ++i) {
            const Call& c = calls[i];
            if (c.searching && i > 0 && calls[i - 1].searching) continue;
            if (!out.empty()) out += ' ';
            if (c.searching) {
                out += "Search";
                continue;
            }
            out += c.name;
            if (c.name == "DrawScene") out += '@' + std::to_string(c.phase);
        }
        return out;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            if (c.name == "ShowMessage") out.push_back(c.text);
        return out;
    }

    std::vector<Call> calls;

protected:
    GameState& game;

private:
    Call& Note(const char* name, const Cell& cell = {}) {
        calls.push_back(Call{name, game.phase, game.position.markCount, RecordedHalves(game.record), game.progress.done > 0, cell, {}});
        return calls.back();
    }
};

}  // namespace tumik
