#pragma once

#include <string>

namespace Engine {
class Node;
}
namespace Island {
enum class TutorialMessage : int;
}

/// What the island's sequences ask of the guide, the missions, the events and the shop.
namespace Island::Neighbours {

/// `site` is the "x,y" of the build site whose options the message shows.
void ShowTutorial(TutorialMessage message);
void ShowTutorial(TutorialMessage message, const std::string& site);
void ShowTutorialWithDelay(TutorialMessage message, float delay);
TutorialMessage CurrentTutorial();
/// Closes the guide's message, or shows the one that follows it.
void AdvanceTutorial();
/// Closes the message whose tap has been made, and forgets it, so that later taps are ordinary ones.
void EndTutorial();
bool IsTutorialHandShowing();
void HideTutorialHands();
/// The guide's backdrop, which lets through the taps that it asks for.
bool IsTutorialBackdrop(const Engine::Node& node);

void RefreshMissionBubbles();
/// False when none is due.
bool CreateNewMission();
bool HasMissionBubble();

/// A new event or a new daily challenge is about to be announced.
bool IsAnnouncementDue();
bool IsDailyProgressWaiting();
void UpdateEventProgress();

bool SetupNextOfferIfReady();
bool SetupRenewalOfferIfReady();
/// These two open their sheet a moment later.
void ShowTraderSheet();
void ShowRenewalSheet();

} // namespace Island::Neighbours
