/*
 * Runs a Dear ImGui context of its own within the engine's frame. Update feeds it the frame's
 * input, lets Contents build the widgets and closes the frame into draw lists; Draw then turns
 * these into triangles for the batch, in their order. Input and output are both flipped, because
 * the widgets count y from the top and the engine from the bottom. Contexts are switched through
 * Current, so other ImGui contexts can exist beside this one.
 */
#include "engine/render/ImGuiLayer.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/Screen.h"
#include "engine/text/Font.h"

#include <imgui.h>

namespace Engine {
namespace {

/// The layer covers what any camera can see.
constexpr float kEverywhere = 1e6f;
/// A frame of no length would stop the widgets' clock.
constexpr float kShortestFrame = 1.0f / 1000;

struct KeyBinding {
    ImGuiKey Widgets;
    Key Ours;
};

constexpr KeyBinding kKeys[] = {
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Escape, Key::Back},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Y, Key::Y},
    {ImGuiKey_Z, Key::Z},
};

/// Multiplied by alpha, as the batch wants them.
std::array<std::uint8_t, 4> Premultiplied(ImU32 colour)
{
    const auto channel = [colour](int shift) { return static_cast<unsigned>(colour >> shift & 0xff); };
    const unsigned alpha = channel(IM_COL32_A_SHIFT);
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scaled = [alpha](unsigned value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
    return {scaled(channel(IM_COL32_R_SHIFT)), scaled(channel(IM_COL32_G_SHIFT)), scaled(channel(IM_COL32_B_SHIFT)),
            static_cast<std::uint8_t>(alpha)};
}

/// Makes a context current for as long as it lives.
class Current {
public:
    // Keeping the former context lets these objects nest; it may also be null.
    explicit Current(ImGuiContext* context) : _previous(ImGui::GetCurrentContext())
    {
        ImGui::SetCurrentContext(context);
    }
    ~Current() { ImGui::SetCurrentContext(_previous); }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

private:
    ImGuiContext* _previous;
};

} // namespace

ImGuiLayer::ImGuiLayer() : _context(ImGui::CreateContext())
{
    const Current current(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Without file names the widgets write neither settings nor a log to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Tells ImGui which entry of KeysDown belongs to each of its keys. FeedInput fills that array
    // by the engine's key values, so both use the same index.
    for (const auto& [widgets, ours] : kKeys)
        io.KeyMap[widgets] = static_cast<int>(ours);
    ImGuiStyle& style = ImGui::GetStyle();
    // The batch draws flat triangles, so edges are left hard.
    style.AntiAliasedLines = style.AntiAliasedLinesUseTex = style.AntiAliasedFill = false;
}

ImGuiLayer::~ImGuiLayer()
{
    ImGui::DestroyContext(_context);
}

Vec2 ImGuiLayer::ToWidgets(Vec2 units) const
{
    // From units around the centre to pixels from the top left: on a screen of 800x600 with 10
    // pixels per unit, (5, 5) becomes (450, 250).
    const Vec2 pixels = units * PixelsPerUnit;
    return {Screen::Width() / 2.0f + pixels.x, Screen::Height() / 2.0f - pixels.y};
}

bool ImGuiLayer::IsTyping() const
{
    const Current current(_context);
    return ImGui::GetIO().WantTextInput;
}

Rect ImGuiLayer::LocalBounds() const
{
    return {Vec2(-kEverywhere), Vec2(kEverywhere)};
}

void ImGuiLayer::BuildFont()
{
    const float pixels = FontSize * PixelsPerUnit;
    // Glyphs are rasterised for one pixel size, so the atlas is rebuilt only when that size
    // changes.
    if (_fontTexture && pixels == _fontPixels)
        return;
    _fontPixels = pixels;
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.Clear();
    const std::string file = Font::FileOf(FontWeight::Bold).string();
    if (!fonts.AddFontFromFileTTF(file.c_str(), pixels))
        fonts.AddFontDefault();
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);
    // Copies the coverage, because ClearTexData below frees ImGui's own.
    _fontTexture = std::make_unique<Texture>(
        width, height, Texture::Format::Coverage,
        std::vector<std::uint8_t>(coverage, coverage + static_cast<std::ptrdiff_t>(width) * height));
    // ImGui passes this pointer along in its draw commands, and Draw casts it back to a Texture.
    fonts.SetTexID(_fontTexture.get());
    fonts.ClearTexData();
}

void ImGuiLayer::FeedInput()
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    const Vec2 pointer = Input::PointerPosition();
    io.MousePos = {pointer.x, static_cast<float>(Screen::Height()) - pointer.y};
    io.MouseDown[0] = Input::PointerHeld() || Input::PointerPressed();
    io.MouseWheel = Input::WheelDelta();
    for (const auto& [widgets, ours] : kKeys)
        io.KeysDown[static_cast<int>(ours)] = Input::KeyHeld(ours) || Input::KeyPressed(ours);
    io.KeyShift = Input::KeyHeld(Key::Shift);
    io.KeyCtrl = Input::KeyHeld(Key::Control);
    // The view need not end in a zero, which ImGui's function expects, hence the copy into a
    // string.
    if (const std::string text(Input::TypedText()); !text.empty())
        io.AddInputCharactersUTF8(text.c_str());
}

void ImGuiLayer::Update()
{
    const Current current(_context);
    // The font atlas may not change between NewFrame and Render, and NewFrame reads the size and
    // time that FeedInput sets, so both come first.
    BuildFont();
    FeedInput();
    ImGui::NewFrame();
    if (Contents)
        Contents();
    // Also runs without Contents, since each NewFrame has to be closed.
    ImGui::Render();
}

void ImGuiLayer::Draw(QuadBatch& batch)
{
    const Current current(_context);
    const ImDrawData* data = ImGui::GetDrawData();
    // Before the first Update there is nothing to draw.
    if (!data || !data->Valid)
        return;
    const float height = data->DisplaySize.y;
    const auto toScreen = [height](ImVec2 point) { return Vec2(point.x, height - point.y); };
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& commands = *data->CmdLists[list];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            // Such a command carries a function instead of triangles.
            if (command.UserCallback)
                continue;
            auto& texture = *static_cast<Texture*>(command.GetTexID());
            const ImVec4& cut = command.ClipRect;
            // ImGui gives left, top, right, bottom. At height 600, a top of 100 and a bottom of
            // 300 become 500 and 300, so the bottom supplies the lower corner.
            const Rect clip{toScreen({cut.x, cut.w}), toScreen({cut.z, cut.y})};
            for (unsigned first = 0; first + 2 < command.ElemCount; first += 3) {
                std::array<QuadBatch::Vertex, 3> corners;
                for (unsigned i = 0; i < 3; ++i) {
                    // Indices count from the command's VtxOffset, not from the start of the list's
                    // vertices.
                    const ImDrawVert& vertex =
                        commands.VtxBuffer[command.VtxOffset + commands.IdxBuffer[command.IdxOffset + first + i]];
                    corners[i] = {toScreen(vertex.pos), {vertex.uv.x, vertex.uv.y}, Premultiplied(vertex.col), {}};
                }
                batch.AddTriangle(texture, corners, clip);
            }
        }
    }
}

} // namespace Engine
