/*
 * Keeps receipts in two places: a list in memory for goods that no save holds yet, and a
 * space-separated string in the preferences for those that were saved but not yet confirmed. A
 * save moves them from the first to the second by calling AddUnsavedTo and then ForgetUnsaved.
 * ConfirmWhenWritten takes them out of the second.
 */
#include "progress/purchases/Receipts.h"

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "platform/Store.h"

#include <algorithm>

namespace Common::Receipts {
namespace {

using namespace Engine;

constexpr const char* kKey = "GrantedReceipts";

std::vector<std::string> unsaved;

std::vector<std::string> Stored()
{
    return Strings::SplitNonEmpty(Preferences::Shared().GetString(kKey), ' ');
}

std::vector<std::string> All()
{
    std::vector<std::string> receipts = Stored();
    receipts.insert(receipts.end(), unsaved.begin(), unsaved.end());
    return receipts;
}

} // namespace

void NoteGranted(const std::string& receipt)
{
    if (!receipt.empty())
        unsaved.push_back(receipt);
}

bool WasGranted(const std::string& receipt)
{
    return std::ranges::count(All(), receipt) > 0;
}

void AddUnsavedTo(Preferences& save)
{
    if (!unsaved.empty())
        save.SetString(kKey, Strings::Join(All(), " "));
}

void ForgetUnsaved()
{
    unsaved.clear();
}

void ConfirmWhenWritten()
{
    // A receipt that a later save adds may not be on disk when these are.
    Preferences::Shared().FlushInBackground([written = Stored()](const std::optional<std::string>& failure) {
        if (failure)
            return;
        std::vector<std::string> confirmed;
        // A receipt that the store does not take stays in the string, and the next save offers it
        // again.
        for (const std::string& receipt : written) {
            if (Platform::GetStore().Confirm(receipt))
                confirmed.push_back(receipt);
        }
        // Read again, because a save made since the flush was asked for may have added receipts,
        // which must stay.
        std::vector<std::string> receipts = Stored();
        if (std::erase_if(receipts, [&](const std::string& receipt) { return std::ranges::count(confirmed, receipt); }))
            Preferences::Shared().SetString(kKey, Strings::Join(receipts, " "));
    });
}

} // namespace Common::Receipts
