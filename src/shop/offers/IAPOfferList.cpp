#include "shop/offers/IAPOfferList.h"

#include "engine/scene/Scene.h"
#include "foundation/ui/Kit.h"

namespace Island {
namespace {

constexpr Vec2 kIconRoom{50, 50};
/// The name's room beside the widest count, and without one, as far as the row's right end.
constexpr float kNameWidth = 214;
constexpr float kNameAloneWidth = 336;
/// Between the name's room and the count's first letter.
constexpr float kCountGap = 16;

constexpr float kRowZ = -0.001f;

Ref<OfferDetailRow> BuildRow(const IAPOfferList& list, std::size_t position)
{
    Node& node = ui::Group(list.Owner(), fmt::format("OfferDetailsRow_{}", position));
    node.SetLocalPosition(
        {0, list.DetailRowFirstYPosition - IAPOfferList::DetailRowYHeight * static_cast<float>(position), kRowZ});
    const auto row = node.Add<OfferDetailRow>();
    ui::Inset(node, {0, 0}, {420, 62});
    row->IconSprite = ui::Picture(node, {-174, 0}, kOfferIcons, "");
    // The name stops a little before the count's box begins, so that a long name and a long count never touch.
    row->NameLabel = ui::Label(node, {-138, 0}, ui::kBody.Left().Box(kNameWidth, 54));
    row->CountLabel = ui::Label(node, {196, 0}, ui::kOutlined.Size(260).Right().Width(104));
    return row;
}

} // namespace

void OfferDetailRow::Setup(std::string_view iconSpriteName, std::string_view nameKey, std::string count)
{
    IconSprite->SetSprite(iconSpriteName);
    IconSprite->ScaleToFit(kIconRoom);
    NameLabel->SetLocalisationTerm(nameKey);
    const bool counted = !count.empty();
    CountLabel->SetText(std::move(count));
    // Beside a short count, such as hours, the name takes the room that the count leaves rather than wrap.
    const float besideCount = std::max(kNameWidth, kNameAloneWidth - kCountGap - CountLabel->GetTextWidth());
    NameLabel->SetWidth(counted ? besideCount : kNameAloneWidth);
}

void IAPOfferList::Show(const IAPDefinition& def)
{
    SetActive(true);
    std::size_t position = 0;
    for (const OfferItem& item : ContentsOf(def))
        AddDetailRow(position++, item.Icon, item.NameKey, item.Count);
    for (; AllRows.size() > position; AllRows.pop_back())
        AllRows.back()->Owner().Destroy();
}

void IAPOfferList::AddDetailRow(std::size_t position, std::string_view iconSpriteName, std::string_view localiseKey,
                                std::string count)
{
    if (position >= AllRows.size()) {
        position = AllRows.size();
        AllRows.push_back(Scene::Build([&] { return BuildRow(*this, position); }));
    }
    AllRows[position]->Setup(iconSpriteName, localiseKey, std::move(count));
    AllRows[position]->SetActive(true);
}

Ref<IAPOfferList> BuildOfferList(NodeArg parent, Vec2 at)
{
    return ui::Group(parent, "OfferList", at).Add<IAPOfferList>();
}

} // namespace Island
