#include "services/standins/StandInScreen.h"

#include "engine/scene/Scene.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"

namespace Island {
namespace {

/// In front of every layer of the game's own interface.
constexpr float kDepth = -90;

Ref<StandInScreen> current;

} // namespace

void StandInScreen::Open(std::string name, Vec2 size, std::string_view titleTerm,
                         const std::function<void(StandInScreen&)>& fill)
{
    Scene::Build([&] {
        Node& top = AddInterfaceRoot(Scene::Root(), std::move(name));
        Utils::SetLocalZ(top, kDepth);
        Scene::KeepAcrossLoads(top);

        auto [root, dialog, window] = ui::Popup(top, "Dialog", size);
        ui::Title(window, Term(std::string(titleTerm)));
        ui::Label(window, {0, 38 - size.y / 2}, ui::kNote.Size(165).Box(size.x - 50, 40), Term("StandIn/Notice"));
        current = top.Add<StandInScreen>();
        current->Window = window;
        current->Dialog = dialog;
        // It is answered as it begins to close: what lies behind takes a tap at once, while it shrinks away.
        dialog->PassesTapsAsItCloses = true;
        fill(*current);
        return dialog;
    })->Open(true);
}

Ref<StandInScreen> StandInScreen::Current()
{
    return current;
}

void StandInScreen::CloseOn(Button& button, std::function<void()> answer)
{
    button.Clicked.Subscribe(this, [this, answer = std::move(answer)](Button&) { Close(answer); });
}

void StandInScreen::AddCloseButton(std::string name, std::function<void()> answer)
{
    _dismissed = answer;
    CloseOn(*ui::CloseButton(Window, std::move(name))->Button, std::move(answer));
}

void StandInScreen::GoBack()
{
    if (_dismissed)
        Close(_dismissed);
}

void StandInScreen::Close(std::function<void()> answer)
{
    // Answered once: a second press, or the back key, while it shrinks away asks nothing more.
    if (_closing)
        return;
    _closing = true;
    if (current.Get() == this)
        current = {};
    Dialog->Close(true);
    StartRoutine(DestroyOnceGone());
    answer();
}

Routine StandInScreen::DestroyOnceGone()
{
    // Its dim thins with the shrinking window rather than vanish at once.
    co_await RealSeconds(DialogPopup::kShrinkSeconds);
    co_await NextFrame();
    Owner().Destroy();
}

} // namespace Island
