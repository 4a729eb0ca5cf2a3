#include "ui/commands.h"

#include "display/display.h"
#include "display/info_window.h"
#include "display/scene.h"
#include "game/game.h"
#include "platform/host.h"
#include "ui/audio.h"
#include "ui/dialogs.h"
#include "ui/record_dialogs.h"
#include "ui/review.h"
#include "ui/settings.h"

namespace tumik {

namespace {

void SaveSoundSettings(FrontState& front) { front.saved.sound = front.sound; }

void RestoreSoundSettings(FrontState& front) { front.sound = front.saved.sound; }

void SavePlayerTypes(SavedSettings& saved, const GameRecord& players) {
    saved.xPlayer = players.xPlayer;
    saved.oPlayer = players.oPlayer;
}

void RestorePlayerTypes(const SavedSettings& saved, GameRecord& players) {
    players.xPlayer = saved.xPlayer;
    players.oPlayer = saved.oPlayer;
}

void ToggleMusic(SoundSettings& sound, Music& music) {
    if (sound.musicEnabled) {
        sound.musicEnabled = false;
        music.Stop();
        return;
    }
    sound.musicEnabled = true;
    PlayMusicFile(sound, music);
}

void ChooseMusicFile(Session& session) {
    SoundSettings& sound = session.front.sound;
    const auto [folder, name] = DialogStart(session.front, sound.musicFile);
    const std::string filter = "MIDI-files|*.mid;*.midi;*.rmi|All files(*.*)|*.*";
    const auto chosen = ChooseFile(session, FileDialogRequest{false, "Open MIDI-file", filter, name, folder});
    if (!chosen || chosen->empty()) return;
    sound.musicFile = *chosen;
    if (PlayMusicFile(sound, session.audio.background)) sound.musicEnabled = true;
}

// Human, AI easy, AI medium, AI strong, Human...; the other side turns human when
// neither would be.
void CyclePlayer(PlayerType& side, PlayerType& other) {
    side = side == Human ? AIEasy : static_cast<PlayerType>(side + 1);
    if (side != Human && other != Human) other = Human;
}

// A new game's board cursor starts in the centre again, as at start-up.
void BeginNewGame(Session& session) {
    session.front.cursor = CursorStart;
    StartNewGame(session.Flow());
}

// False when the user keeps the window open instead of starting a new game.
bool ConfirmSettings(Session& session) {
    const SavedSettings& saved = session.front.saved;
    const GameRecord& players = session.game.record;
    if (players.xPlayer == saved.xPlayer && players.oPlayer == saved.oPlayer) {
        CloseWindow(session);
        return true;
    }
    if (AskYesNo(session, "Start new game?") != MessageAnswer::Yes) return false;
    CloseWindow(session);
    BeginNewGame(session);
    return true;
}

// Carries out one command; false when nothing more may be drawn.
bool Carry(Session& session, CommandCode code) {
    using enum CommandCode;
    FrontState& front = session.front;
    GameState& game = session.game;
    switch (code) {
        case Minimize: session.host.Minimize(); break;
        case Quit:
            SaveSettings(front, game);
            session.active = false;
            session.host.Quit();
            return false;
        case SoundOptions:
            SaveSoundSettings(front);
            OpenWindow(session, SoundWindow);
            break;
        case GameSettings:
            SavePlayerTypes(front.saved, game.record);
            OpenWindow(session, SettingsWindow);
            break;
        case Information: OpenWindow(session, InfoWindow); break;
        case TakeBack: tumik::TakeBack(session.Flow()); break;
        case Redo: tumik::Redo(session.Flow()); break;
        case NewGame: BeginNewGame(session); break;
        case OpenGame: LoadGameRecord(session); break;
        case SaveGame: SaveGameDialog(session); break;
        case SoundOk: CloseWindow(session); break;
        case SoundCancel:
            RestoreSoundSettings(front);
            CloseWindow(session);
            if (front.sound.musicEnabled) session.audio.background.Play(front.sound.musicFile);
            else session.audio.background.Stop();
            break;
        case MusicOnOff: ToggleMusic(front.sound, session.audio.background); break;
        case ChooseMidiFile: ChooseMusicFile(session); break;
        case EffectsOnOff: front.sound.soundEnabled = !front.sound.soundEnabled; break;
        case SettingsOk: return ConfirmSettings(session);
        case SettingsCancel:
            RestorePlayerTypes(front.saved, game.record);
            CloseWindow(session);
            break;
        case CycleX: CyclePlayer(game.record.xPlayer, game.record.oPlayer); break;
        case CycleO: CyclePlayer(game.record.oPlayer, game.record.xPlayer); break;
        case InfoOk: CloseWindow(session); break;
        case RulesPage: front.infoScroll = 0; break;
        case OptionsPage: front.infoScroll = OptionsPageScroll; break;
        case AboutPage: front.infoScroll = AboutPageScroll; break;
    }
    return true;
}

}  // namespace

void ExecuteCommand(Session& session, CommandCode code) {
    PlayEffect(session, SoundClick);
    FrontState& front = session.front;
    front.hint.reset();   // a command ends a hint, before any frame it draws
    EndReview(front);     // and a review
    if (!Carry(session, code)) return;
    ShowSettingsOnControls(front, session.game.record);
    // The command's own frame shows the highlight, also after a move it made.
    front.mouse.highlightHeldOff = false;
    ShowFrame(session);
    RememberShownHover(front.mouse);
}

void DiscardPopUpChanges(Session& session) {
    FrontState& front = session.front;
    if (front.activeWindow == SoundWindow) RestoreSoundSettings(front);
    if (front.activeWindow == SettingsWindow) RestorePlayerTypes(front.saved, session.game.record);
}

}  // namespace tumik
