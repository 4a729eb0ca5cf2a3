// What a composed frame shows, as plain values, and which parts of the frame two such looks
// tell apart: an event composes and presents only those parts. Every input of a layer that
// an event can change is in the look; a part the look does not tell apart is the same
// pixel for pixel in both frames.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/front_state.h"
#include "display/status.h"
#include "display/text.h"
#include "game/game.h"
#include "platform/surface.h"

namespace tumik {

struct BoardLook {
    std::array<std::int8_t, Position::CellCount> fields{};   // row by row, as Position::Field
    int lastMove = -1;                                        // the field index drawn in white; -1: none
    int hintMarker = -1;                                      // the field index of the hint's ring
    std::optional<std::array<int, 3>> outline;                // the five's first column, row and direction
    std::optional<Cell> highlight;                            // the hovered cell
    std::vector<int> foursNumbers;   // a review's win by fours: the field indices in their order
    bool foursXAttacks = false;      // the colours of those numbers
    bool operator==(const BoardLook&) const = default;
};

struct PanelLook {
    bool xToMove = true;   // the panel's mark of the side to move
    int xShown = 0, oShown = 0;   // the player types the panel names
    std::vector<std::array<int, 3>> moves;   // per pair its number and its halves' indices, -1 for none
    int listScroll = 0;
    int reviewedMark = 0;   // the half the list writes in yellow; 0 for none
    bool operator==(const PanelLook&) const = default;
};

struct PopUpLook {
    WindowCode window = MainBar;
    bool musicEnabled = false, soundEnabled = false;   // the sound window's lines
    std::string musicFileLine;
    int infoScroll = 0;   // the information text's shown offset
    bool operator==(const PopUpLook&) const = default;
};

struct FrameLook {
    BoardLook board;
    PanelLook panel;
    PopUpLook popUp;
    std::vector<ControlLook> controls;   // the main bar's, then the open window's
    StatusLook status;
    bool operator==(const FrameLook&) const = default;
};

// The look of the frame DrawScene would compose now, for the pointer as StatusLookOf takes it.
FrameLook LookOf(const FrontState& front, const GameState& game, const PointerQuery& pointer);

// The parts of the frame that differ between frames of the two looks.
Region ChangedParts(const FrameLook& before, const FrameLook& after);

// What the back surface holds: the look it was last composed for (none before the first
// composition, or after its memory was lost), the parts drawn over since by animations,
// and the parts composed but not yet presented.
struct ShownFrame {
    std::optional<FrameLook> look;
    Region drawnOver;
    Region unpresented;
};

}  // namespace tumik
