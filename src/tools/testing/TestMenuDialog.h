#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Button;
}

namespace Island {

class OutlinedText;
namespace ui {
class ButtonView;
}

/// What a test dialog does for itself: it turns its pages, and keeps a level number that its play buttons carry in
/// their names, so that the hub's dispatcher can start any level. Every other button is the hub's.
class TestMenuDialog : public Component {
public:
    struct Tab {
        Ref<ui::ButtonView> Button;
        Ref<Node> Page;
    };
    /// A button that moves the level number by `By`.
    struct Step {
        Ref<Engine::Button> Button;
        int By = 0;
    };

    void ShowPage(std::size_t index);
    std::size_t CurrentPage() const { return _page; }

    /// Kept within the core levels.
    void SetLevelNumber(int number);
    int LevelNumber() const { return _levelNumber; }

    std::vector<Tab> Tabs;
    std::vector<Step> Steps;
    Ref<OutlinedText> LevelLabel;
    /// Named "TestLevel_" and the number, with "_VIP" after it for the second.
    Ref<Node> PlayButton;
    Ref<Node> PlayWithVIPButton;

    /// Not "Test", which would send them to the hub, whose dispatcher closes the test menus for them.
    static constexpr const char* kTabPrefix = "DevTab_";
    static constexpr const char* kStepPrefix = "DevStep_";

protected:
    void Awake() override;

private:
    void TabPressed(Engine::Button& button);
    void StepPressed(Engine::Button& button);

    std::size_t _page = 0;
    int _levelNumber = 1;
};

} // namespace Island
