/*
 * Passes outgoing addresses to one replaceable opener, and turns incoming links into an event
 * whose listeners can read the link's query.
 */
#include "platform/Links.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Strings.h"

namespace Platform::Links {
namespace {

using namespace Engine;

std::function<void(const std::string&)> currentOpener;

} // namespace

void Open(const std::string& address)
{
    if (currentOpener)
        currentOpener(address);
}

void SetOpener(std::function<void(const std::string&)> opener)
{
    currentOpener = std::move(opener);
}

std::string LinkActivation::RawQueryString() const
{
    // The fragment goes first, so a "?" inside it is not taken for the query: "a?x=1#b?y" gives
    // "x=1".
    const std::string withoutFragment = Uri.substr(0, Uri.find('#'));
    const std::size_t mark = withoutFragment.find('?');
    return mark == std::string::npos ? "" : withoutFragment.substr(mark + 1);
}

std::optional<std::string> LinkActivation::QueryValue(std::string_view key) const
{
    // Plus signs become spaces before unescaping, so an escaped plus, "%2B", survives as a plus.
    for (const std::string& pair : Strings::SplitNonEmpty(Strings::Replace(RawQueryString(), "+", " "), '&')) {
        const std::size_t equals = pair.find('=');
        // A key without "=" has an empty value, unlike an absent key, which gives nullopt.
        if (Strings::UrlUnescape(pair.substr(0, equals)) == key)
            return equals == std::string::npos ? "" : Strings::UrlUnescape(pair.substr(equals + 1));
    }
    return std::nullopt;
}

void Activate(std::string uri)
{
    Dispatcher::Post([link = LinkActivation{std::move(uri)}] { LinkActivated.Raise(link); });
}

} // namespace Platform::Links
