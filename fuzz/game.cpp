// The whole game on the headless host, started as main starts it. The input is a script: its
// first byte picks the players, then each action is a byte (its Action, its high bit ending a
// batch) and the bytes it needs: a point is two bytes over the window and a little beyond, a
// cell its column and row, a control its slot in the window open then, a key its GameKey and
// its modifiers, a wheel turn a point and its notches, an answer one byte. A batch's events
// are handed over together, as a busy window's queue would; after every batch the board must
// be the replay of the record, X must have as many marks as O or one more, and the game must
// be waiting, neither thinking nor animating.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/window.h"
#include "display/controls.h"
#include "game/game.h"
#include "model/movelist.h"
#include "platform/headless_host.h"
#include "support/points.h"

namespace tumik {

namespace {

// Few actions keep an input cheap, and so does the computer at "AI easy"; a script that
// chooses a stronger player in the settings ends there. Every answer of the computer draws a
// frame per move it weighs, which costs far more than the search itself.
constexpr int MaxActions = 16;

// The players a script starts with: the computer answers, opens, or plays no part.
constexpr PlayerType Players[][2] = {{Human, AIEasy}, {AIEasy, Human}, {Human, Human}};

// The names the file dialogs may answer, in the scratch folder: a record, a tournament file,
// a file that is not there and the folder itself.
const char* const DialogNames[] = {"game.mlf", "game.psq", "missing.mlf", ""};

enum class Action : std::uint8_t {
    Move, Click, Press, Release, Drag, ClickCell, ClickControl, Key, YesNoAnswer, FileAnswer, Wheel,
    Count
};
// An action byte with this bit ends its batch: the events queued so far are handed over.
constexpr std::uint8_t EndOfBatch = 0x80;

constexpr int KeyCount = static_cast<int>(GameKey::End) + 1;   // End is the last key

class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return size_ == 0; }
    std::uint8_t Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    // Anywhere over the window and a little beyond its edges, where a drag may go.
    Point AnyPoint() {
        const int x = Byte() * (WindowWidth + 40) / 256 - 20;
        const int y = Byte() * (WindowHeight + 40) / 256 - 20;
        return Point{x, y};
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_game: %s\n", what);
    std::abort();
}

void CheckGame(const GameState& game) {
    Position replayed;
    if (ReplayRecord(game.record, replayed) != 0) Fail("the record does not replay");
    int xs = 0, os = 0;
    for (int y = 1; y <= Position::Size; ++y)
        for (int x = 1; x <= Position::Size; ++x) {
            const std::int16_t mark = game.position.Field({x, y});
            if (mark != replayed.Field({x, y})) Fail("the board is not the replay of the record");
            xs += mark == -1;
            os += mark == 1;
        }
    if (replayed.markCount != game.position.markCount || replayed.turn != game.position.turn)
        Fail("the board's count or side to move is not the replay's");
    if (xs != os && xs != os + 1) Fail("X's marks are not O's or one more");
    if (game.phase == PhaseThinking || game.phase == PhaseAnimation) Fail("the game was left thinking or animating");
}

bool Cheap(const GameRecord& record) {
    const auto cheap = [](PlayerType player) { return player == Human || player == AIEasy; };
    return cheap(record.xPlayer) && cheap(record.oPlayer);
}

// The program once, as main starts it, on the headless host; the settings and the records
// live in a scratch folder in memory.
struct Program {
    Program() {
        // The effects and the music never reach a real sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::filesystem::path shm = "/dev/shm";
        std::string pattern = ((std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path()) /
                               "tumik-fuzz-game-XXXXXX")
                                  .string();
        if (!mkdtemp(pattern.data())) Fail("no scratch folder");
        folder = pattern;
        host->tickStep = 100;   // every animation step lasts one frame
        app.front.programFolder = folder;
        LoadMainWindow(app);
        if (!app.active) Fail("start-up failed");
    }
    ~Program() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Back to a fresh start between players, as a new game with them starts: nothing on the
    // disk, the host with no answers and nothing recorded.
    void Restart(const PlayerType (&players)[2]) {
        for (const char* name : {"game.mlf", "game.psq", "options.ttt"}) std::filesystem::remove(folder + "/" + name);
        app.audio.background.Stop();
        InitInterface(app.front);
        ResetGame(app.game);
        app.game.record.Init(players[0], players[1]);
        app.active = true;
        HeadlessHost& h = *host;
        h.ClearQueues();
        h.messages.clear();
        h.messageIcons.clear();
        h.questions.clear();
        h.dialogs.clear();
        h.presentedRects.clear();
        h.quitCalled = h.minimized = h.captured = h.dragCursorShown = false;
        h.window = Point{100, 100};
        StartNewGame(app.View().Flow());
    }

    void Queue(Script& script, Action action) {
        HeadlessHost& h = *host;
        switch (action) {
            case Action::Move: h.QueueMouse(MouseEventKind::Move, script.AnyPoint()); break;
            case Action::Click: {
                const Point p = script.AnyPoint();
                h.QueueMouse(MouseEventKind::Down, p);
                h.QueueMouse(MouseEventKind::Up, p);
                break;
            }
            case Action::Press: h.QueueMouse(MouseEventKind::Down, script.AnyPoint()); break;
            case Action::Release: h.QueueMouse(MouseEventKind::Up, script.AnyPoint()); break;
            case Action::Drag: {
                const Point from = script.AnyPoint(), to = script.AnyPoint();
                h.QueueMouse(MouseEventKind::Down, from);
                h.QueueMouse(MouseEventKind::Move, Point{(from.x + to.x) / 2, (from.y + to.y) / 2});
                h.QueueMouse(MouseEventKind::Move, to);
                h.QueueMouse(MouseEventKind::Up, to);
                break;
            }
            case Action::ClickCell: {
                const int column = script.Byte() % Position::Size + 1, row = script.Byte() % Position::Size + 1;
                h.QueueMouse(MouseEventKind::Down, CellPoint({column, row}));
                h.QueueMouse(MouseEventKind::Up, CellPoint({column, row}));
                break;
            }
            case Action::ClickControl: {
                // A control of the window open now; the events before it may open another.
                const WindowCode window = app.front.activeWindow;
                const int slot = script.Byte() % app.front.controlCount[window] + 1;
                const Point p = ControlPoint(app.front, window, slot);
                h.QueueMouse(MouseEventKind::Down, p);
                h.QueueMouse(MouseEventKind::Up, p);
                break;
            }
            case Action::Key: {
                const auto key = static_cast<GameKey>(script.Byte() % KeyCount);
                h.QueueKey(KeyStroke{key, script.Byte() & (KeyCtrl | KeyShift | KeyAlt)});
                break;
            }
            case Action::YesNoAnswer:
                h.yesNoAnswers.push_back(script.Byte() & 1 ? MessageAnswer::Yes : MessageAnswer::No);
                break;
            case Action::FileAnswer: {
                const std::size_t choice = script.Byte() % (std::size(DialogNames) + 1);
                if (choice == std::size(DialogNames)) h.dialogAnswers.push_back(std::nullopt);   // cancelled
                else h.dialogAnswers.push_back(folder + "/" + DialogNames[choice]);
                break;
            }
            case Action::Wheel: {
                const Point p = script.AnyPoint();
                h.QueueWheel(p, script.Byte() % 7 - 3);   // up to three notches either way
                break;
            }
            case Action::Count: break;
        }
    }

    App app{std::make_unique<HeadlessHost>()};
    HeadlessHost* const host = static_cast<HeadlessHost*>(app.host.get());
    std::string folder;
};

// Made before the first input, so that what start-up keeps for good (fonts, the sound device)
// is not taken for a leak of an input.
Program& TheProgram() {
    static Program program;
    return program;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Program& program = TheProgram();
    Script script(data, size);
    program.Restart(Players[script.Byte() % std::size(Players)]);
    CheckGame(program.app.game);
    for (int actions = 0; actions < MaxActions && !script.Empty();) {
        const std::uint8_t code = script.Byte();
        program.Queue(script, static_cast<Action>((code & ~EndOfBatch) % static_cast<int>(Action::Count)));
        ++actions;
        if (!(code & EndOfBatch) && actions < MaxActions && !script.Empty()) continue;
        program.host->PumpEvents();
        CheckGame(program.app.game);
        // "Quit" ends the program; a stronger computer would make the input slow.
        if (program.host->QuitRequested() || !Cheap(program.app.game.record)) break;
    }
    return 0;
}

}  // namespace tumik
