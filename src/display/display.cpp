#include "display/display.h"

#include <stdexcept>

#include "assets/assets.h"
#include "platform/host.h"

DisplaySurfaces Surfaces;

namespace {

constexpr int SheetWidth = 730;
constexpr int SheetHeight = 459;

std::unique_ptr<Surface> MakeSurface(int width, int height, bool keyBlack) {
    auto s = std::make_unique<Surface>(width, height);
    s->KeyBlack = keyBlack;
    return s;
}

}  // namespace

void InitDisplay() {
    CreateSurfaces();
    LoadSpriteSheet();
}

void CreateSurfaces() {
    Surfaces.Back = MakeSurface(WindowWidth, WindowHeight, false);
    Surfaces.Scratch = MakeSurface(410, 410, true);
    Surfaces.Work = MakeSurface(594, 500, true);
    Surfaces.Shutter = MakeSurface(410, 410, false);
}

std::unique_ptr<Surface> SpriteSheetFromPng(const std::uint8_t* data, std::size_t size) {
    auto sheet = LoadPngSurface(data, size);
    if (!sheet) throw std::runtime_error("the built-in sprite sheet is not a readable PNG picture");
    // Every artwork rectangle of the program is laid out on a sheet of this size.
    if (sheet->Width() != SheetWidth || sheet->Height() != SheetHeight)
        throw std::runtime_error("the built-in sprite sheet is not 730 x 459 pixels");
    sheet->KeyBlack = true;
    return sheet;
}

const Surface& SpriteSheetPicture() {
    static const std::unique_ptr<Surface> picture = SpriteSheetFromPng(asset_sprites_png, asset_sprites_png_size);
    return *picture;
}

void LoadSpriteSheet() {
    const Surface& picture = SpriteSheetPicture();
    Surfaces.Sprite = MakeSurface(picture.Width(), picture.Height(), true);
    BltFast(*Surfaces.Sprite, 0, 0, picture, Rect{0, 0, picture.Width(), picture.Height()}, false);
}

void RestoreLostSurfaces() {
    // Contents come back undefined; every surface but the sheet is redrawn before use.
    for (Surface* s : {Surfaces.Back.get(), Surfaces.Scratch.get(), Surfaces.Work.get(), Surfaces.Shutter.get(),
                       Surfaces.Sprite.get()})
        if (s && s->IsLost()) s->Restore();
}

Canvas DisplayCanvas() { return Canvas{BackSurface(), ScratchSurface(), WorkSurface(), SpriteSurface()}; }

Point PointerInWindow() {
    const Host& host = GetHost();
    return host.FramePointAt(host.GetCursorPos());
}

void PresentScene() {
    Host& host = GetHost();
    // Once "Quit" has run, nothing more is shown.
    if (host.IsMinimized() || host.QuitRequested()) return;
    host.Present(BackSurface());
}
