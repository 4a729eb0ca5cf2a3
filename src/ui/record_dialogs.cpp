#include "ui/record_dialogs.h"

#include <filesystem>

#include "display/front_state.h"
#include "files/settings.h"
#include "files/record.h"
#include "game/game.h"
#include "game/presentation.h"
#include "platform/host.h"
#include "platform/paths.h"
#include "ui/settings.h"

namespace tumik {

namespace {

// The game's own records first, so they stay what the save dialog shows and a bare name saves.
const std::string RecordFilter = "Moves list files(*.mlf)|*.mlf|Tournament files(*.psq)|*.psq";
// Opening shows both kinds at once first.
const std::string OpenFilter = "Game files (*.mlf, *.psq)|*.mlf;*.psq|" + RecordFilter;

// The dialog offers the folder and name of the last saved record, else the usual folder.
FileDialogRequest RecordDialog(const FrontState& front, bool save, const char* title) {
    auto [folder, name] = SplitPath(front.lastRecordPath);
    if (folder.empty()) folder = DialogFolder(SettingsProgramFolder(front));
    return FileDialogRequest{save, title, save ? RecordFilter : OpenFilter, name, folder};
}

// A name typed without an extension gets ".mlf". The dialog asked about replacing the
// name it was given, so a file the extension now hits needs its own question.
bool AddExtension(std::string& path) {
    if (std::filesystem::path(path).has_extension()) return true;
    path += ".mlf";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    const std::string name = std::filesystem::path(path).filename().string();
    return GetHost().AskYesNo(name + " already exists.\r\nDo you want to replace it?") == MessageAnswer::Yes;
}

}  // namespace

void WriteGameRecord(const GameRecord& list, const std::string& path) {
    if (!WriteRecordFile(path, list)) Screen().ShowMessage("Can't create or write this file");
}

bool ReadGameRecord(GameState& game, const std::string& path) {
    const RecordRead read = ReadRecordFile(path, game.record.xPlayer, game.record.oPlayer);
    if (!read.record) {
        Screen().ShowMessage(read.failureMessage);
        return false;
    }
    game.record = *read.record;
    game.position = read.position;
    SettleReplayedGame(game);
    return true;
}

void SaveGameDialog(FrontState& front, const GameRecord& list) {
    auto chosen = GetHost().FileDialog(RecordDialog(front, true, "Save the game"));
    if (!chosen || chosen->empty()) return;
    if (!AddExtension(*chosen)) return;
    front.lastRecordPath = *chosen;
    WriteGameRecord(list, front.lastRecordPath);
}

void LoadGameRecord(const FrontState& front, GameState& game) {
    const auto chosen = GetHost().FileDialog(RecordDialog(front, false, "Open game"));
    if (!chosen || chosen->empty()) return;
    OpenGameRecord(game, *chosen);
}

bool OpenGameRecord(GameState& game, const std::string& path) {
    // A failed read shows its message and leaves the game as it was.
    if (!ReadGameRecord(game, path)) return false;
    ContinueAfterLoad(game);
    return true;
}

}  // namespace tumik
