#include "game/presentation.h"

namespace tumik {

namespace {
class SilentPresentation : public Presentation {
public:
    void AnimateNewX(const Cell&) override {}
    void AnimateNewO(const Cell&) override {}
};
SilentPresentation silent;
Presentation* current = &silent;
}  // namespace

Presentation& Screen() { return *current; }
void SetPresentation(Presentation* presentation) { current = presentation ? presentation : &silent; }

}  // namespace tumik
