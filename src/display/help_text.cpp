#include "display/help_text.h"

#include <string>

#include "model/movelist.h"

namespace tumik {

namespace {

// One entry per line of the information window. Pictures stand beside lines 3, 13, 17,
// 28, 34, 47, 61, 70 and 94; the page buttons jump to lines 1, 43 and 67.
const char* const Lines[] = {
    "///The game rules",                          // 1
    "",
    "Tumik is five in a row for X and O.",        // 3
    "The sides take turns to put a mark on",
    "an empty cell, X first: click a cell",
    "to put your mark there. The first side",
    "with five marks in an unbroken line,",
    "across, down or diagonally, wins.",
    "A full board with no five is a draw.",
    "Every move goes into the moves list",       // 10
    "at the right. Drag it, or turn the",
    "mouse wheel over it, to look back.",
    "\"Save game\" writes the game to a",        // 13
    "moves list file (.mlf): the players",
    "and every move, so that you can go on",
    "with it another time.",
    "\"Open game\" reads a saved game and",      // 17
    "goes on from its last move. A file",
    "that is not a Tumik game record, or",
    "is damaged, only gives a message: the",
    "running game is not lost. When the",
    "computer is to move in the loaded",
    "game, it moves at once.",
    "The two small buttons in the corner",       // 24
    "hide the window and end the program;",
    "your settings are kept for the next",
    "time.",
    "\"New game\" clears the board and",         // 28
    "starts again with the same players.",
    "The running game is lost at once, so",
    "save it first if you want to keep it.",
    "When the computer plays X, it opens",
    "in the middle of the board.",
    "\"Take back\" cancels your last move,",     // 34
    "and the computer's answer to it, so",
    "that it is your turn again. Press it",
    "again and again to go back as far as",
    "the very beginning of the game.",
    "\"Info\" opens this window. Drag the",      // 39
    "text or use the page buttons. Drag",
    "the window by any free spot.",
    "",
    "///Options",                                // 43
    "",
    "Game settings",                             // 45
    "",
    "The \"Game\" button or F3 opens the",       // 47
    "settings: the buttons under X and O",
    "(keys 1, 2) pick \"Human\", \"AI easy\",",
    "\"AI medium\" or \"AI strong\"; one side",
    "is always human. \"OK\" asks whether",
    "to start anew.",
    "Keys: Ctrl+Z take back, Ctrl+Y redo,",
    "Ctrl+N new, Ctrl+O open, Ctrl+S save",
    "and Ctrl+Q quit; F1 this window, H a",
    "hint; arrows, Enter or Space play.",
    "Ctrl+Left and Ctrl+Right step through",
    "the game, Esc back; a click plays there.",
    "Sound Options",                             // 59
    "",
    "The \"Sound\" button or F2 opens the",      // 61
    "sound options: effects and music on or",
    "off; \"MIDI file...\" picks a .mid, .midi",
    "or .rmi file. Enter is \"OK\", Esc",
    "\"Cancel\" in these windows; arrow and",
    "page keys, the wheel and Tab scroll.",
    "",                                          // 67
    "///About...",
    "",
    "Tumik, version 1.0",                        // 70
    "Five in a row for one or two players",
    "on the Linux desktop.",
    "",
    "Play a friend at the same mouse, or",
    "the computer at three strengths.",
    "",
    "The computer looks ahead with an",
    "alpha-beta search; \"AI strong\" looks",
    "the furthest and thinks the longest.",
    "",
    "The settings live in the file",
    "options.ttt. Saved games are plain",
    "text that any editor can read.",
    "",
    "The artwork, the sounds and this text",
    "were made for Tumik.",
    "",
    "Written in C++ with SDL2, Cairo",
    "and GTK.",
    "",
    "Have a good game!",
    "",
    "",
    "",                                          // 94
    "",
    "",
    "",
    "",
    "",                                          // 99
};

// The last line gets its CR LF like the others. SplitHelpText depends on that, because it takes a
// line over when it finds the CR LF behind it.
std::string Join() {
    std::string text;
    // The loop takes its length from the array, so a new table entry needs no count changed here.
    // An empty entry still adds two characters and so stays a line of its own.
    for (const char* line : Lines) text.append(line).append("\r\n");
    return text;
}

}  // namespace

// Callers get a reference to the one kept string, not a copy, and it stays valid until static
// objects are destroyed at program end.
const std::string& HelpText() {
    // Joined at the first call and reused afterwards; C++ runs this initialisation once, even with
    // several threads calling.
    static const std::string text = Join();
    return text;
}

void SplitHelpText(FrontState& front) {
    // Emptied first, so that a second call replaces the lines instead of appending them again.
    ClearCollection(front.helpLines);
    const std::string& text = HelpText();
    std::size_t a = 0;
    // After the last CR LF a equals the text's size, so no extra empty line is added at the end.
    while (a < text.size()) {
        const std::size_t end = text.find("\r\n", a);
        if (end == std::string::npos) break;   // a last line without CR LF is not taken
        // An empty line has end == a and is stored as an empty string, which keeps the numbers of
        // the lines after it right.
        front.helpLines.push_back(text.substr(a, end - a));
        // Steps over both characters of CR LF. The first line is 17 characters long, so its end is
        // 17 and the second line starts at 19.
        a = end + 2;
    }
}

}  // namespace tumik
