#pragma once

#include "shell/Game_UI.h"

#include <span>

/// What the hub does for each button, by the button's name.
namespace Island::ButtonActions {

/// When the click sounds. A switch clicks after it has acted, so that the click obeys the new setting.
enum class Click { Before, After, Never };

/// A function of the hub, which may also ask for the pressed button.
class Handler {
public:
    template <std::convertible_to<void (*)(Game_UI&)> Function>
    constexpr Handler(Function function) : _plain(function)
    {
    }
    template <std::convertible_to<void (*)(Game_UI&, Button&)> Function>
    constexpr Handler(Function function) : _withButton(function)
    {
    }

    void operator()(Game_UI& hub, Button& button) const { _plain ? _plain(hub) : _withButton(hub, button); }

private:
    void (*_plain)(Game_UI&) = nullptr;
    void (*_withButton)(Game_UI&, Button&) = nullptr;
};

struct Action {
    std::string_view Name;
    Handler Act;
    Click Sound = Click::Before;
};

std::span<const Action> OfMenus();
std::span<const Action> OfLevels();
std::span<const Action> OfPurchases();
std::span<const Action> OfPrompts();
std::span<const Action> OfSettings();

/// For the buttons of the language list, which share the beginning of their names.
void ChooseLanguage(Game_UI& hub, Button& button);

/// For the handlers that decide for themselves whether to click.
void PlayClick();
/// Whether the tutorial's guide is on the screen.
bool GuideIsVisible();

} // namespace Island::ButtonActions
