#include "engine/render/ClipArea.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"

namespace Island {
namespace {

constexpr const char* kSkyArt = "SC_Sky";
constexpr Vec2 kSkySize{3200, 1800};
/// The bar's picture goes on above the safe area, under any notch.
constexpr Vec2 kBarSize{3200, 300};

CloudBackgroundScreen::Cloud AddCloud(Node& parent, std::string name, float y, std::string_view picture,
                                      bool fromTheRight)
{
    Node& slider = ui::Group(parent, std::move(name), {0, y});
    const Ref<Sprite> sprite = ui::Picture(slider, {0, 0}, kSkyArt, picture);
    sprite->SetMirrored(fromTheRight);
    return {slider, sprite->Owner()};
}

/// `room`: the width that the corners of its page leave for the icon and the title.
Node& AddTitleBar(Node& parent, std::string name, std::string_view picture, std::string_view icon, const char* term,
                  float room)
{
    constexpr float kHeight = CloudBackgroundScreen::kTitleBarHeight;
    Node& bar = ui::Group(parent, std::move(name));
    ui::Group(bar, "Band", {0, -kHeight}).Add<SlicedSprite>(kSkyArt, picture, kBarSize)->SetPivot({0.5f, 0});
    // The corners are left to each screen's own buttons and balances.
    Node& row = ui::Row(bar, {0, 4 - kHeight / 2}, room, 8);
    ui::Picture(row, {0, 0}, kSkyArt, icon);
    ui::Label(row, {0, 0}, ui::kTitle.Size(360), Term(term));
    return bar;
}

/// Keeps a clip area's top edge under the title bar, whatever the screen's shape.
class ClipUnderTitleBar : public Component {
public:
    explicit ClipUnderTitleBar(Node& screenTop) : _screenTop(screenTop) {}

protected:
    void Update() override
    {
        Owner().Get<ClipArea>()->Area.Max.y = _screenTop->LocalPosition().y - CloudBackgroundScreen::kTitleBarHeight;
    }

private:
    Ref<Node> _screenTop;
};

} // namespace

Ref<CloudBackgroundScreen> BuildCloudBackgroundScreen(Node& parent)
{
    Node& root = ui::Page(parent, "CloudBackgroundScreen");
    const auto screen = root.Add<CloudBackgroundScreen>();
    screen->SkyBackground = ui::Group(root, "Sky").Add<SlicedSprite>(kSkyArt, "sky", kSkySize);
    // While it is closed, what lies behind it is not drawn, and the pictures there are read meanwhile.
    screen->SkyBackground->SetOpaque(true);
    ui::MayCover(screen->SkyBackground, "the sky closes over the island and its interface behind a full-screen menu");

    Node& clouds = ui::Group(root, "Clouds");
    screen->CloudParent = clouds;
    screen->Clouds[screen->LeftCloud1] = AddCloud(clouds, "LeftCloud1", 330, "cloud_high", false);
    screen->Clouds[screen->RightCloud1] = AddCloud(clouds, "RightCloud1", 210, "cloud_high", true);
    screen->Clouds[screen->LeftCloud2] = AddCloud(clouds, "LeftCloud2", -300, "cloud_low", false);
    screen->Clouds[screen->RightCloud2] = AddCloud(clouds, "RightCloud2", -410, "cloud_low", true);

    Node& titleBar = ui::Group(AddAnchor(root, "UpperCenter", CameraAnchor::Point::UpperCenter), "TitleBar");
    Utils::SetLocalZ(titleBar, -CloudBackgroundScreen::kTitleBarForward);
    screen->TitleBar = titleBar;
    ui::MarkTitleBar(titleBar);
    // The shop's balance on the left leaves less room than the close button alone.
    constexpr float kBesideBalance = 230;
    constexpr float kBesideClose = 340;
    screen->MainBar_Shop =
        AddTitleBar(titleBar, "MainBar_Shop", "title_band_shop", "title_icon_shop", "Title/Shop", kBesideBalance);
    screen->MainBar_Settings = AddTitleBar(titleBar, "MainBar_Settings", "title_band_settings", "title_icon_settings",
                                           "Title/Settings", kBesideClose);
    screen->MainBar_VIP =
        AddTitleBar(titleBar, "MainBar_VIP", "title_band_vip", "title_icon_vip", "Title/VIPs", kBesideClose);

    screen->ChangeDisplayState(CloudBackgroundScreen::DisplayState::Closed, false,
                               CloudBackgroundScreen::TitleBarType::None, 1, true);
    return screen;
}

Node& AddTitleBarCorner(Node& page, std::string name, CameraAnchor::Point point,
                        const Ref<CloudBackgroundScreen>& clouds)
{
    Node& anchor = AddAnchor(page, std::move(name), point);
    Node& corner = ui::Group(anchor, "OnTitleBar");
    clouds->TitleBarRiders.push_back(corner);
    return corner;
}

Node& AddBehindTitleBar(Node& page, std::string name)
{
    // The page's list ends under the bar's shadow, where it meets the bar's straight edge; what stands in front of the
    // page ends at the paint itself, so that nothing of it is seen to stop short of the bar.
    constexpr float kEdge = CloudBackgroundScreen::kTitleBarHeight - CloudBackgroundScreen::kTitleBarShadow;
    Node& holder = ui::Group(AddAnchor(page, std::move(name), CameraAnchor::Point::UpperCenter), "BehindTitleBar");
    holder.Add<ClipArea>(Rect{{-ui::kWholeScreen.x / 2, -ui::kWholeScreen.y}, {ui::kWholeScreen.x / 2, -kEdge}});
    return holder;
}

Node& AddCloudPage(Node& page, std::string closeButtonName, const Ref<CloudBackgroundScreen>& clouds)
{
    ui::Blocker(page);
    Node& corner = AddTitleBarCorner(page, "UpperRight", CameraAnchor::Point::UpperRight, clouds);
    ui::RoundButton(corner, std::move(closeButtonName), {-48, -46}, "icon_cross", ui::Tone::Red);

    Node& view = ui::Group(page, "View");
    view.Add<ClipArea>(Rect{-ui::kWholeScreen / 2.0f, ui::kWholeScreen / 2.0f});
    view.Add<ClipUnderTitleBar>(*corner.Parent());
    return view;
}

} // namespace Island
