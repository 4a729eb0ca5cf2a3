#include "display/display.h"

#include <stdexcept>

#include "assets/assets.h"
#include "platform/host.h"

namespace {

constexpr int SheetWidth = 730;
constexpr int SheetHeight = 459;

std::unique_ptr<Surface> MakeSurface(int width, int height, bool keyBlack) {
    auto s = std::make_unique<Surface>(width, height);
    s->KeyBlack = keyBlack;
    return s;
}

}  // namespace

void InitDisplay(DisplaySurfaces& surfaces) {
    CreateSurfaces(surfaces);
    LoadSpriteSheet(surfaces);
}

void CreateSurfaces(DisplaySurfaces& surfaces) {
    surfaces.Back = MakeSurface(WindowWidth, WindowHeight, false);
    surfaces.Scratch = MakeSurface(410, 410, true);
    surfaces.Work = MakeSurface(594, 500, true);
    surfaces.Shutter = MakeSurface(410, 410, false);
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

void LoadSpriteSheet(DisplaySurfaces& surfaces) {
    const Surface& picture = SpriteSheetPicture();
    surfaces.Sprite = MakeSurface(picture.Width(), picture.Height(), true);
    BltFast(*surfaces.Sprite, 0, 0, picture, Rect{0, 0, picture.Width(), picture.Height()}, false);
}

void RestoreLostSurfaces(DisplaySurfaces& surfaces) {
    // Contents come back undefined; every surface but the sheet is redrawn before use.
    for (Surface* s : {surfaces.Back.get(), surfaces.Scratch.get(), surfaces.Work.get(), surfaces.Shutter.get(),
                       surfaces.Sprite.get()})
        if (s && s->IsLost()) s->Restore();
}

Canvas CanvasOf(DisplaySurfaces& surfaces) {
    return Canvas{*surfaces.Back, *surfaces.Scratch, *surfaces.Work, *surfaces.Sprite};
}

Point PointerInWindow() {
    const Host& host = GetHost();
    return host.FramePointAt(host.GetCursorPos());
}

void PresentScene(const Surface& back) {
    Host& host = GetHost();
    // Once "Quit" has run, nothing more is shown.
    if (host.IsMinimized() || host.QuitRequested()) return;
    host.Present(back);
}

void PresentSceneParts(const Surface& back, const std::vector<Rect>& parts) {
    Host& host = GetHost();
    if (host.IsMinimized() || host.QuitRequested()) return;
    host.PresentRects(back, parts);
}
