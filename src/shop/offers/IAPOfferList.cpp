#include "shop/offers/IAPOfferList.h"

#include "engine/scene/Scene.h"
#include "foundation/ui/Kit.h"

namespace Island {
namespace {

constexpr Vec2 kIconRoom{50, 50};

Ref<OfferDetailRow> BuildRow(Node& list, std::size_t position)
{
    Node& node = ui::Group(list, fmt::format("OfferDetailsRow_{}", position),
                           {0, -IAPOfferList::DetailRowYHeight * static_cast<float>(position)});
    const auto row = node.Add<OfferDetailRow>();
    ui::Inset(node, {0, 0}, {420, 62});
    row->IconSprite = ui::Picture(node, {-174, 0}, kOfferIcons, "");
    row->NameLabel = ui::Label(node, {-138, 0}, ui::kBody.Left().Box(226, 54));
    row->CountLabel = ui::Label(node, {196, 0}, ui::kOutlined.Size(260).Right().Width(104));
    return row;
}

} // namespace

void OfferDetailRow::Setup(std::string_view iconSpriteName, std::string_view nameKey, std::string count)
{
    IconSprite->SetSprite(iconSpriteName);
    IconSprite->ScaleToFit(kIconRoom);
    NameLabel->SetLocalisationTerm(nameKey);
    CountLabel->SetText(std::move(count));
}

void IAPOfferList::Show(const IAPDefinition& def, Telling telling)
{
    SetActive(true);
    const std::vector<OfferItem> items = ContentsOf(def, telling);
    for (; AllRows.size() > items.size(); AllRows.pop_back())
        AllRows.back()->Owner().Destroy();
    while (AllRows.size() < items.size())
        AllRows.push_back(Scene::Build([&] { return BuildRow(Owner(), AllRows.size()); }));
    for (std::size_t i = 0; i < items.size(); ++i)
        AllRows[i]->Setup(items[i].Icon, items[i].NameKey, items[i].Count);
}

Ref<IAPOfferList> BuildOfferList(NodeArg parent, Vec2 at)
{
    return ui::Group(parent, "OfferList", at).Add<IAPOfferList>();
}

} // namespace Island
