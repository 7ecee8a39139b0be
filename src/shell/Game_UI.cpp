#include "shell/Game_UI.h"

#include "foundation/widgets/CloudBackgroundScreen.h"

namespace Island {

void Game_UI::Awake() {}

void Game_UI::Start()
{
    NewGameBackground_Blocking->SetActive(false);
    CloudBackgroundScreen->SetActive(false);
}

void Game_UI::Update() {}
void Game_UI::OnApplicationFocus(bool) {}
void Game_UI::OnApplicationPause(bool) {}
void Game_UI::OnApplicationQuit() {}

} // namespace Island
