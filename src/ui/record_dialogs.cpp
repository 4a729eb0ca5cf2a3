#include "ui/record_dialogs.h"

#include <filesystem>

#include "display/front_state.h"
#include "files/record.h"
#include "game/game.h"
#include "game/presentation.h"
#include "platform/host.h"
#include "ui/session.h"
#include "ui/settings.h"

namespace tumik {

namespace {

// The game's own records first, so they stay what the save dialog shows and a bare name saves.
const std::string RecordFilter = "Moves list files(*.mlf)|*.mlf|Tournament files(*.psq)|*.psq";
// Opening shows both kinds at once first.
const std::string OpenFilter = "Game files (*.mlf, *.psq)|*.mlf;*.psq|" + RecordFilter;

// The dialog offers the folder and name of the last saved record, else the usual folder.
FileDialogRequest RecordDialog(const FrontState& front, bool save, const char* title) {
    const auto [folder, name] = DialogStart(front, front.lastRecordPath);
    return FileDialogRequest{save, title, save ? RecordFilter : OpenFilter, name, folder};
}

// A name typed without an extension gets ".mlf". The dialog asked about replacing the
// name it was given, so a file the extension now hits needs its own question.
bool AddExtension(Host& host, std::string& path) {
    if (std::filesystem::path(path).has_extension()) return true;
    path += ".mlf";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    const std::string name = std::filesystem::path(path).filename().string();
    return host.AskYesNo(name + " already exists.\r\nDo you want to replace it?") == MessageAnswer::Yes;
}

}  // namespace

void WriteGameRecord(Presentation& screen, const GameRecord& list, const std::string& path) {
    if (!WriteRecordFile(path, list)) screen.ShowMessage("Can't create or write this file");
}

bool ReadGameRecord(const GameFlow& flow, const std::string& path) {
    GameState& game = flow.game;
    const RecordRead read = ReadRecordFile(path, game.record.xPlayer, game.record.oPlayer);
    if (!read.record) {
        flow.screen.ShowMessage(read.failureMessage);
        return false;
    }
    game.record = *read.record;
    game.position = read.position;
    SettleReplayedGame(flow);
    return true;
}

void SaveGameDialog(Session& session) {
    FrontState& front = session.front;
    auto chosen = ChooseFile(session, RecordDialog(front, true, "Save the game"));
    if (!chosen || chosen->empty()) return;
    if (!AddExtension(session.host, *chosen)) return;
    front.lastRecordPath = *chosen;
    WriteGameRecord(session.screen, session.game.record, front.lastRecordPath);
}

void LoadGameRecord(Session& session) {
    const auto chosen = ChooseFile(session, RecordDialog(session.front, false, "Open game"));
    if (!chosen || chosen->empty()) return;
    OpenGameRecord(session.Flow(), *chosen);
}

bool OpenGameRecord(const GameFlow& flow, const std::string& path) {
    // A failed read shows its message and leaves the game as it was.
    if (!ReadGameRecord(flow, path)) return false;
    ContinueAfterLoad(flow);
    return true;
}

}  // namespace tumik
