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

std::vector<std::string> Saved()
{
    return Strings::SplitNonEmpty(Preferences::Shared().GetString(kKey), ' ');
}

std::vector<std::string> All()
{
    std::vector<std::string> receipts = Saved();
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

void ConfirmSaved()
{
    std::vector<std::string> receipts = Saved();
    if (std::erase_if(receipts, [](const std::string& receipt) { return Platform::GetStore().Confirm(receipt); }) > 0)
        Preferences::Shared().SetString(kKey, Strings::Join(receipts, " "));
}

} // namespace Common::Receipts
