/*
 * Drives the scene's life cycle, its routines, events and tweens frame by frame. Probes note each
 * callback in one shared diary, so a single string shows both what happened and in which order
 * across objects. Most tests start their probes first, which uses a frame and empties the diary,
 * then install handlers or routines, step frames and compare. Others watch the placement of nodes,
 * or the reports of failures raised on purpose.
 */
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Tween.h"
#include "support/Testing.h"

#include <fmt/format.h>

namespace Engine {
namespace {

using Testing::StepFrames;
using Testing::StepSeconds;

/// Writes what happens to it into a shared diary.
class Probe : public Component {
public:
    // Static and shared by all probes, so it outlasts a test. Take returns the text and empties
    // it, and a test that needs a clean start has to call it first.
    static inline std::string diary;
    static std::string Take() { return std::exchange(diary, ""); }

    void Note(std::string_view what) const { diary += fmt::format("{}.{} ", Owner().Name(), what); }

    // The text is taken by value because it is used after the wait, when a caller's temporary
    // would be gone. A view, as Note takes it, would dangle here.
    Routine NoteAfter(Wait wait, std::string what)
    {
        co_await wait;
        Note(what);
    }

    std::function<void()> OnUpdate;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("on"); }
    void OnDisable() override { Note("off"); }
    void Start() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void Update() override
    {
        if (OnUpdate)
            OnUpdate();
    }
};

Ref<Probe> AddProbe(std::string name, Node& parent = Scene::Root())
{
    return parent.AddChild(std::move(name)).Add<Probe>();
}

// Spends a frame so that the probe's start is over, then drops what was noted. That frame also
// runs the other probes, so tests set OnUpdate only once all their probes are made.
Ref<Probe> StartedProbe(std::string name, Node& parent = Scene::Root())
{
    const Ref<Probe> probe = AddProbe(std::move(name), parent);
    StepFrames(1);
    Probe::Take();
    return probe;
}

void ExpectNear(Vec3 actual, Vec3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << "," << actual.y << "," << actual.z;
}

TEST(Scene, AllAreCreatedBeforeAnyStartsAndAnInactiveOneStartsWhenShown)
{
    Probe::Take();
    Ref<Probe> hidden;
    Scene::Load([&](Node& root) {
        hidden = AddProbe("a", root);
        AddProbe("b", root);
        hidden->SetActive(false);
    });
    StepFrames(2);
    // Both are awake before either starts. The one hidden during the load is neither enabled nor
    // started until it is shown.
    EXPECT_EQ(Probe::Take(), "a.awake b.awake b.on b.start ");

    for (const bool active : {true, false, true}) {
        hidden->SetActive(active);
        StepFrames(1);
    }
    // Start is noted after the first showing only; the second brings just another enabling.
    EXPECT_EQ(Probe::Take(), "a.on a.start a.off a.on ");
}

TEST(Scene, UpdatesKeepTheOrderOfCreationAndFollowAllThreeFlags)
{
    Node& parent = Scene::Root().AddChild("parent");
    const Ref<Probe> first = StartedProbe("first", parent);
    const Ref<Probe> second = StartedProbe("second");
    std::string order;
    first->OnUpdate = [&] { order += '1'; };
    second->OnUpdate = [&] { order += '2'; };

    parent.SetActive(false);
    StepFrames(1);
    // Only the parent was switched off: the child's own flag stays set although it gets no
    // updates.
    EXPECT_TRUE(first->ActiveSelf());
    parent.SetActive(true);
    StepFrames(1);
    second->SetEnabled(false);
    StepFrames(1);
    // The first frame runs only the second probe, the next runs both in order of creation, the
    // last only the first: 2, then 12, then 1.
    EXPECT_EQ(order, "2121");
    EXPECT_EQ(Probe::Take(), "first.off first.on second.off ");
}

TEST(Scene, DestroyingInAnUpdateEmptiesHandlesAndSkipsTheDead)
{
    const Ref<Probe> parent = StartedProbe("parent");
    const Ref<Probe> child = StartedProbe("child", parent->Owner());
    parent->OnUpdate = [&] { parent->Owner().Destroy(); };
    // The child would be next in the very frame in which its parent dies, so it has to be skipped
    // at once, not from the next frame on.
    child->OnUpdate = [] { FAIL(); };
    StepFrames(2);
    // The whole subtree is disabled before any of it is destroyed, the parent first in both
    // passes.
    EXPECT_EQ(Probe::Take(), "parent.off child.off parent.destroy child.destroy ");

    // A new probe must not bring the old handles back to life. Using one throws instead of
    // reaching a dead object.
    StartedProbe("heir");
    EXPECT_FALSE(parent);
    EXPECT_THROW(child->Note("used"), std::logic_error);
}

TEST(Scene, AFailingUpdateIsReportedAndTheFrameGoesOn)
{
    const Testing::ExpectedFailures failures;
    const Ref<Probe> broken = StartedProbe("broken");
    const Ref<Probe> sound = StartedProbe("sound");
    // Going through an empty handle throws. The failure is caught per object, so the probe after
    // it still gets its update.
    broken->OnUpdate = [] { Ref<Probe>()->Note("never"); };
    sound->OnUpdate = [&] { sound->Note("update"); };
    StepFrames(1);
    EXPECT_EQ(failures.Reports.size(), 1u);
    EXPECT_EQ(Probe::Take(), "sound.update ");
}

TEST(Scene, OnlyKeptNodesOutliveALoad)
{
    const Ref<Probe> dropped = StartedProbe("dropped");
    // The kept node sits below one that is dropped, so it must also survive the end of its parent.
    const Ref<Probe> kept = StartedProbe("kept", dropped->Owner());
    Scene::KeepAcrossLoads(kept->Owner());
    Scene::LoadAsync([](Node&) {});
    // LoadAsync only asks for the load: the old nodes live on until the next frame.
    EXPECT_TRUE(dropped);
    StepFrames(1);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept);
}

TEST(Scene, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo)
{
    Node& turned = Scene::Root().AddChild("turned", {100, 0, 2});
    turned.SetLocalRotation(90);
    turned.SetLocalScale(2);
    turned.SetLayer(Layer{3});
    Node& node = Scene::Root().AddChild("node", {100, 20, 1});

    node.SetParent(turned);
    ExpectNear(node.WorldPosition(), {100, 20, 1});
    // The node lies 20 above its new parent in the world. Undoing the turn by 90 degrees makes
    // that 20 along x, and the scale of 2 halves it to 10; z is only shifted, by 1 - 2 = -1.
    ExpectNear(node.LocalPosition(), {10, 0, -1});
    ExpectNear(node.LocalScale(), {0.5f, 0.5f, 1});
    EXPECT_EQ(node.GetLayer(), Layer{3});

    turned.SetLocalPosition(Vec3(0));
    ExpectNear(node.WorldPosition(), {0, 20, -1});
    node.SetParent(Scene::Root(), Keep::LocalPlacement);
    // The local placement is taken over unchanged, so the world position jumps.
    ExpectNear(node.WorldPosition(), {10, 0, -1});
    // The node is below the root, so this would close a circle.
    EXPECT_THROW(Scene::Root().SetParent(node), std::logic_error);
}

TEST(Scene, AnAnchorFollowsTheScreenAndTheZoom)
{
    Screen::SetSize(540, 960);
    const Ref<Camera> camera = Scene::Root().AddChild("camera").Add<Camera>();
    Node& corner = Scene::Root().AddChild("corner", {0, 0, 3});
    corner.Add<CameraAnchor>(camera, CameraAnchor::Point::UpperLeft, Vec2(10, -10));
    StepFrames(1);
    // Half of 540 by 960 is 270 by 480, so the upper left corner is (-270, 480), and the offset of
    // (10, -10) gives (-260, 470). The node keeps its own z.
    ExpectNear(corner.LocalPosition(), {-260, 470, 3});
    Screen::SetSize(1440, 1920);
    camera->SetZoomFactor(2);
    // At zoom 2 the view is 720 by 960, which gives -360 + 10 and 480 - 10. No frame is stepped,
    // so the anchor must already be up to date when read.
    ExpectNear(corner.LocalPosition(), {-350, 470, 3});
    // The screen's size is shared, so it is put back for the tests that follow.
    Screen::SetSize(540, 960);
}

TEST(Routines, ResumeAfterTheUpdatesInTheOrderStartedAndEndOfFrameLast)
{
    const Ref<Probe> p = StartedProbe("p");
    // Started first yet resumed last: the end of the frame comes after the other waits, which keep
    // the order in which they were started.
    p->StartRoutine(p->NoteAfter(EndOfFrame(), "end"));
    p->StartRoutine(p->NoteAfter(Seconds(0), "zero"));
    p->StartRoutine(p->NoteAfter(NextFrame(), "next"));
    p->OnUpdate = [&] { p->Note("update"); };
    StepFrames(1);
    EXPECT_EQ(Probe::Take(), "p.update p.zero p.next p.end ");
}

TEST(Routines, OnlyGameSecondsStopWithTheTimeScale)
{
    const Ref<Probe> p = StartedProbe("p");
    Time::SetScale(0);
    p->StartRoutine(p->NoteAfter(Seconds(0.5f), "game"));
    p->StartRoutine(p->NoteAfter(RealSeconds(0.5f), "real"));
    // Thirty frames make half a second. Real time runs out, while game time has not moved at all.
    StepFrames(30);
    EXPECT_EQ(Probe::Take(), "p.real ");
    Time::SetScale(1);
    // The game wait still needs its full half second: 29 frames fall short and the thirtieth
    // completes it.
    StepFrames(29);
    EXPECT_EQ(Probe::Take(), "");
    StepFrames(1);
    EXPECT_EQ(Probe::Take(), "p.game ");
}

Routine HideThenNote(Ref<Probe> p)
{
    co_await p->NoteAfter(NextFrame(), "inner");
    // Switching the object off ends its routines, but this one is running and goes on to its next
    // wait. Switching it on again does not revive it.
    p->SetActive(false);
    p->SetActive(true);
    p->Note("same step");
    co_await NextFrame();
    p->Note("never");
}

TEST(Routines, EndWithTheirObjectEvenFromInside)
{
    const Ref<Probe> p = StartedProbe("p");
    const Ref<Probe> watcher = StartedProbe("watcher");
    const RoutineHandle routine = p->StartRoutine(HideThenNote(p));
    // The lambda captures nothing and takes parameters instead: they are copied into the
    // coroutine, whereas captures would die with this temporary lambda.
    watcher->StartRoutine([](Ref<Probe> self, RoutineHandle other) -> Routine {
        co_await other;
        self->Note("saw the end");
    }(watcher, routine));
    StepFrames(3);
    // Waiting for another routine also ends when that routine is stopped, not only when it runs to
    // its end.
    EXPECT_EQ(Probe::Take(), "p.inner p.off p.on p.same step watcher.saw the end ");
}

Routine Throw()
{
    co_await NextFrame();
    throw std::runtime_error("deep");
}

Routine CallThrow(Ref<Probe> p)
{
    // The exception surfaces at this wait and passes on, so the line after it is not reached and
    // the outermost routine makes the single report.
    co_await Throw();
    p->Note("never");
}

TEST(Routines, AFailureEndsTheWholeChainAndIsReportedOnce)
{
    const Testing::ExpectedFailures failures;
    const Ref<Probe> p = StartedProbe("p");
    const RoutineHandle routine = p->StartRoutine(CallThrow(p));
    StepFrames(3);
    EXPECT_EQ(failures.Reports, std::vector<std::string>{"deep"});
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Probe::Take(), "");
}

TEST(Events, ARaiseSurvivesHandlersThatLeaveDieJoinAndRaiseAgain)
{
    Event<int> event;
    const Ref<Probe> leaver = StartedProbe("leaver");
    const Ref<Probe> victim = StartedProbe("victim");
    std::string calls;
    event.Subscribe(leaver.Get(), [&](int n) {
        calls += fmt::format("leaver{} ", n);
        event.Unsubscribe(leaver.Get());
        victim->Owner().Destroy();
        event.Subscribe([&](int m) { calls += fmt::format("late{} ", m); });
        event.Raise(2);
    });
    event.Subscribe(victim.Get(), [&](int) { calls += "victim "; });
    event.Subscribe([&](int n) { calls += fmt::format("stayer{} ", n); });
    event.Raise(1);
    // The nested raise reaches the stayer and the newcomer. Back in the first raise the dead
    // victim is skipped, the stayer still gets its call, and the newcomer does not, having joined
    // after that raise began.
    EXPECT_EQ(calls, "leaver1 stayer2 late2 stayer1 ");
}

TEST(Tweens, ReadTheirStartAfterTheDelayAndLandExactlyAlsoWhileInactive)
{
    Node& node = Scene::Root().AddChild("node");
    node.SetActive(false);
    int completions = 0;
    Tween::MoveLocalX(node, 0.3f, 1).Delay(0.5f).OnComplete([&] { ++completions; });
    // Set after the tween was made but before its delay is over, so x has to run from 100.3, not
    // from 0. Half a second into the move it is at 50.3, and y is left alone.
    node.SetLocalPosition({100.3f, 7, 0});
    StepSeconds(1);
    ExpectNear(node.LocalPosition(), {50.3f, 7, 0});
    StepSeconds(0.5f);
    // Compared exactly: the end must be the target itself, free of rounding from the steps.
    EXPECT_EQ(node.LocalPosition().x, 0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(node));
}

TEST(Tweens, TheLaterWinsAndCancellingStopsAllOfTheNode)
{
    Node& node = Scene::Root().AddChild("node");
    Tween::MoveLocalY(node, -100, 1);
    Tween::MoveLocalY(node, 100, 1).OnComplete([] { FAIL(); });
    StepSeconds(0.5f);
    // Halfway to 100 is about 50, which is reached only if the earlier tween towards -100 no
    // longer pulls. Being cancelled, the later one must not report completion either.
    EXPECT_GT(node.LocalPosition().y, 45);
    const Vec3 stopped = node.LocalPosition();
    Tween::Cancel(node);
    StepSeconds(1);
    EXPECT_EQ(node.LocalPosition(), stopped);
}

TEST(Tweens, RotateTheShortWayOrInFull)
{
    Node& nearest = Scene::Root().AddChild("nearest");
    Node& full = Scene::Root().AddChild("full");
    nearest.SetLocalRotation(20);
    Tween::Rotate(nearest, 300, 1);
    Tween::RotateBy(full, 540, 1);
    StepSeconds(0.5f);
    // From 20 to 300 the short way is 80 backwards. Half of it leads to -20, read as 340, while
    // RotateBy covers the full 540 and is at 270.
    EXPECT_NEAR(nearest.LocalRotation(), 340, 0.01);
    EXPECT_NEAR(full.LocalRotation(), 270, 0.01);
}

TEST(Tweens, CurvesHaveTheirKnownValues)
{
    const struct {
        Ease Curve;
        float At, Expected;
    } cases[] = {
        {Ease::InSine, 0.5f, 0.29289f},      {Ease::OutQuad, 0.25f, 0.4375f},    {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutCirc, 0.5f, 0.86603f},    {Ease::OutBack, 0.5f, 1.08770f},
        {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.9f, 0.92438f},
    };
    for (const auto& [curve, at, expected] : cases)
        EXPECT_NEAR(Eased(curve, at), expected, 1e-4) << static_cast<int>(curve);
    // Without overshoot the curve is a plain cube: 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(Eased(Ease::InBack, 0.5f, 0), 0.125f, 1e-6);
}

} // namespace
} // namespace Engine
