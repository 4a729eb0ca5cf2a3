#include "display/display.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "assets/assets.h"
#include "display/scene.h"
#include "platform/host.h"

namespace tumik {

namespace {

std::unique_ptr<Surface> MakeSurface(int width, int height, bool keyBlack) {
    auto s = std::make_unique<Surface>(width, height);
    s->keyBlack = keyBlack;
    return s;
}

}  // namespace

std::unique_ptr<Surface> SpriteSheetFromPng(const std::uint8_t* data, std::size_t size) {
    auto sheet = LoadPngSurface(data, size);
    if (!sheet) throw std::runtime_error("the built-in sprite sheet is not a readable PNG picture");
    // Every artwork rectangle of the program is laid out on a sheet of this size.
    if (sheet->Width() != sprite::SheetWidth || sheet->Height() != sprite::SheetHeight)
        throw std::runtime_error("the built-in sprite sheet is not 730 x 459 pixels");
    sheet->keyBlack = true;
    return sheet;
}

const Surface& SpriteSheetPicture() {
    static const std::unique_ptr<const Surface> picture = SpriteSheetFromPng(SpriteSheetPng, SpriteSheetPngSize);
    return *picture;
}

void InitDisplay(DisplaySurfaces& surfaces) { InitDisplay(surfaces, std::make_unique<Surface>(WindowWidth, WindowHeight)); }

void InitDisplay(DisplaySurfaces& surfaces, std::unique_ptr<Surface> back) {
    assert(back && back->Width() == WindowWidth && back->Height() == WindowHeight);
    surfaces.back = std::move(back);
    surfaces.scratch = MakeSurface(410, 410, true);
    surfaces.work = MakeSurface(594, 500, true);
    surfaces.shutter = MakeSurface(410, 410, false);
    const Surface& picture = SpriteSheetPicture();
    surfaces.sprite = MakeSurface(picture.Width(), picture.Height(), true);
    CopyRect(*surfaces.sprite, 0, 0, picture, Rect{0, 0, picture.Width(), picture.Height()}, false);
    MakeHoverStrips(surfaces);
}

void RestoreLostSurfaces(DisplaySurfaces& surfaces) {
    // A restored surface's contents are undefined. All but the sheet are redrawn before use;
    // the sheet is not loaded again, and the hover strips are not restored here at all.
    for (Surface* s : {surfaces.back.get(), surfaces.scratch.get(), surfaces.work.get(), surfaces.shutter.get(),
                       surfaces.sprite.get()})
        if (s && s->IsLost()) s->Restore();
}

Canvas CanvasOf(DisplaySurfaces& surfaces) {
    return Canvas{*surfaces.back,   *surfaces.scratch,     *surfaces.work,
                  *surfaces.sprite, *surfaces.hoverColumn, *surfaces.hoverRow};
}

Point PointerInWindow(const Host& host) {
    return host.FramePointAt(host.PointerPosition());
}

void PresentScene(Host& host, const Surface& back) {
    // Once "Quit" has run, nothing more is shown.
    if (host.IsMinimized() || host.QuitRequested()) return;
    host.Present(back);
}

void PresentSceneParts(Host& host, const Surface& back, const std::vector<Rect>& parts) {
    if (host.IsMinimized() || host.QuitRequested()) return;
    host.PresentRects(back, parts);
}

}  // namespace tumik
