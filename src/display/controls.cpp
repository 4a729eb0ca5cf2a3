#include "display/controls.h"

#include <cassert>
#include <utility>

#include "assets/sprite_sheet.h"
#include "display/help_text.h"
#include "display/text.h"

namespace tumik {

namespace {

using I16 = std::int16_t;

struct Box {
    I16 left, top, width, height;
};

Rect R(const Box& b) { return MakeRect(b.left, b.top, b.width, b.height); }

void Fill(UIControl& c, CommandCode command, Box screen, const SpriteRect& normal, const SpriteRect& hover,
          const SpriteRect& pressed, const char* caption, const char* hint) {
    c = UIControl{};
    c.command = command;
    c.screen = R(screen);
    c.spriteNormal = MakeRect(normal);
    c.spriteHover = MakeRect(hover);
    c.spritePressed = MakeRect(pressed);
    c.caption = caption;
    c.hint = hint;
}

// The 125 x 40 button of the pop-up windows.
void FillPopUpButton(FrontState& front, WindowCode window, int slot, CommandCode command, I16 left, I16 top,
                     const char* caption, const char* hint) {
    assert(slot >= 1 && slot <= MaxControlSlot);
    Fill(front.controls[window][slot], command, Box{left, top, 125, 40}, sprite::PopUpNormal, sprite::PopUpHover,
         sprite::PopUpPressed, caption, hint);
}

void InitMainBarControls(FrontState& front) {
    auto& bar = front.controls[MainBar];
    // The window buttons look pressed as they look at rest.
    Fill(bar[MainBarSlot::Minimize], CommandCode::Minimize, {530, 5, 25, 25}, sprite::MinimizeNormal,
         sprite::MinimizeHover, sprite::MinimizeNormal, "", "Minimize");
    Fill(bar[MainBarSlot::Quit], CommandCode::Quit, {563, 5, 25, 25}, sprite::QuitNormal, sprite::QuitHover,
         sprite::QuitNormal, "", "Quit");
    // The three text buttons share one set of sprites.
    constexpr SpriteRect textNormal = sprite::TextButtonNormal, textHover = sprite::TextButtonHover,
                         textPressed = sprite::TextButtonPressed;
    Fill(bar[MainBarSlot::Sound], CommandCode::SoundOptions, {457, 45, 125, 40}, textNormal, textHover, textPressed,
         "Sound", "Sound options");
    Fill(bar[MainBarSlot::Game], CommandCode::GameSettings, {457, 90, 125, 40}, textNormal, textHover, textPressed,
         "Game", "Game settings");
    Fill(bar[MainBarSlot::Info], CommandCode::Information, {457, 135, 125, 40}, textNormal, textHover, textPressed,
         "Info", "Information");
    // Icon buttons on a 26-pixel pitch, in the order of the sheet's tool icons.
    struct Icon {
        CommandCode command;
        const char* hint;
    };
    static constexpr Icon icons[] = {{CommandCode::TakeBack, "Take back"},
                                     {CommandCode::NewGame, "New game"},
                                     {CommandCode::OpenGame, "Open game"},
                                     {CommandCode::SaveGame, "Save game"}};
    for (int k = 0; k < sprite::ToolIconCount; ++k) {
        const I16 x = static_cast<I16>(473 + 26 * k);
        const auto icon = static_cast<sprite::ToolIconCode>(k);
        Fill(bar[MainBarSlot::TakeBack + k], icons[k].command, {x, 189, 24, 24},
             sprite::ToolIcon(icon, sprite::NormalLook), sprite::ToolIcon(icon, sprite::HoverLook),
             sprite::ToolIcon(icon, sprite::PressedLook), "", icons[k].hint);
    }
    // "Take back" stands apart from the other three.
    bar[MainBarSlot::TakeBack].screen = MakeRect(464, 189, 24, 24);
}

void InitSoundWindowControls(FrontState& front) {
    FillPopUpButton(front, SoundWindow, SoundSlot::Ok, CommandCode::SoundOk, 270, 305, "OK", "O.k.");
    FillPopUpButton(front, SoundWindow, SoundSlot::Cancel, CommandCode::SoundCancel, 270, 350, "Cancel", "Cancel");
    FillPopUpButton(front, SoundWindow, SoundSlot::Music, CommandCode::MusicOnOff, 270, 90, "En/Dis music", "Disable");
    FillPopUpButton(front, SoundWindow, SoundSlot::MidiFile, CommandCode::ChooseMidiFile, 270, 135, "MIDI file...",
                    "Select MIDI-file");
    FillPopUpButton(front, SoundWindow, SoundSlot::Effects, CommandCode::EffectsOnOff, 270, 220, "En/Dis sound",
                    "Disable sound");
}

void InitSettingsWindowControls(FrontState& front) {
    FillPopUpButton(front, SettingsWindow, SettingsSlot::Ok, CommandCode::SettingsOk, 270, 305, "OK", "O.k.");
    FillPopUpButton(front, SettingsWindow, SettingsSlot::Cancel, CommandCode::SettingsCancel, 270, 350, "Cancel",
                    "Cancel");
    // The player buttons get their captions each time the window is drawn.
    Fill(front.controls[SettingsWindow][SettingsSlot::XPlayer], CommandCode::CycleX, {95, 131, 256, 40},
         sprite::PlayerNormal, sprite::PlayerHover, sprite::PlayerPressed, "", "Change X-player");
    Fill(front.controls[SettingsWindow][SettingsSlot::OPlayer], CommandCode::CycleO, {95, 220, 256, 40},
         sprite::PlayerNormal, sprite::PlayerHover, sprite::PlayerPressed, "", "Change O-player");
}

void InitInfoWindowControls(FrontState& front) {
    FillPopUpButton(front, InfoWindow, InfoSlot::Ok, CommandCode::InfoOk, 270, 355, "OK", "OK");
    FillPopUpButton(front, InfoWindow, InfoSlot::Rules, CommandCode::RulesPage, 35, 35, "Rules", "view rules");
    FillPopUpButton(front, InfoWindow, InfoSlot::Options, CommandCode::OptionsPage, 160, 35, "Options", "Options");
    FillPopUpButton(front, InfoWindow, InfoSlot::About, CommandCode::AboutPage, 285, 35, "About...", "About this game");
    SplitHelpText(front);
    struct PictureRow {
        I16 line;
        SpriteRect source;
        I16 x;
    };
    using sprite::NormalLook;
    static constexpr PictureRow pictures[] = {
        {3, sprite::RulesPicture, 16},
        {13, sprite::ToolIcon(sprite::SaveIcon, NormalLook), 38},
        {17, sprite::ToolIcon(sprite::OpenIcon, NormalLook), 38},
        {28, sprite::ToolIcon(sprite::NewGameIcon, NormalLook), 38},
        {34, sprite::ToolIcon(sprite::TakeBackIcon, NormalLook), 38},
        {47, sprite::SettingsPicture, 10},
        {61, sprite::SoundPicture, 10},
        {70, sprite::AboutPicture, 10},
        {94, sprite::BannerPicture, 10},
    };
    front.helpPictureCount = 0;
    for (const PictureRow& p : pictures)
        front.helpPictures[front.helpPictureCount++] = HelpPicture{p.line, MakeRect(p.source), p.x};
}

}  // namespace

void InitInterface(FrontState& front) {
    // The folder the settings go by is given by whoever made the front state.
    std::string programFolder = std::move(front.programFolder);
    front = FrontState{};
    front.programFolder = std::move(programFolder);
    front.controlCount = {9, 5, 4, 4};
    InitMainBarControls(front);
    InitSoundWindowControls(front);
    InitSettingsWindowControls(front);
    InitInfoWindowControls(front);
}

}  // namespace tumik
