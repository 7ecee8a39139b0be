#pragma once

#include "engine/core/Enum.h"

#include <string>
#include <string_view>

/// The ways out of the game: its page in the store, the maker's pages and the support e-mail.
namespace Island::Utils {

ENGINE_ENUM(WebPage, Website, FAQ, Terms, Privacy, Facebook, Twitter, Instagram, Tiktok);

/// Throws when config/Links.json cannot be read: the game's ways out would quietly lead nowhere.
void RequireReadableAddresses();
/// From config/Links.json, which holds every address.
std::string GetAddress(WebPage page);

/// `urlSourcePage` tells analytics where the player was.
void OpenURL(std::string_view urlSourcePage, const std::string& url);
void OpenFacebookLink();
void OpenRateMeLink();
void OpenAppStoreLinkForAppUpdates();
/// Opens a new e-mail that already describes the device and the player's progress.
void SendTechnicalSupportEmail();

/// Escapes a part of a mail link. The word "newline" becomes a line break.
std::string EscapeURL(std::string_view text);

} // namespace Island::Utils
