#include "dev/Monkey.h"

#include "dev/Driver.h"
#include "dev/Follow.h"
#include "dev/Holdings.h"
#include "dev/Player.h"
#include "dev/Script.h"
#include "dev/Survey.h"
#include "dev/board/BoardCommands.h"
#include "engine/core/Overrides.h"
#include "engine/core/Strings.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Button.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/text/Label.h"
#include "foundation/Utils.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "shell/prompts/MessageBox.h"

#include <unistd.h>

#include <fstream>

namespace Dev {

using namespace Island;

namespace {

/// With nothing new to see for this long, whatever is tried, the player would give up.
constexpr double kStuckSeconds = 300;
/// How many of the latest views count as seen, so that going round in a small circle is stuck too.
constexpr std::size_t kViewsRemembered = 2;

constexpr const char* kServiceTroubles[] = {
    "Store.Buy", "Ads.Load", "Ads.Show", "Games.SignIn", "Games.Report", "Notifications.Schedule", "Analytics.Fetch"};
constexpr const char* kBehaviours[] = {"ok", "ok", "ok", "fail", "silent"};
/// A glance, a coffee, an afternoon, a day and a holiday; and a clock put back.
constexpr int kSecondsAway[] = {5, 5, 200, 700, 4 * 3600, 24 * 3600, 9 * 24 * 3600, -3600};
/// How far back a player may set the phone's date, looking for a moment that the game has passed: an event's start
/// or end, or the turn of a month.
constexpr int kDaysBackAtMost = 40;
/// The date is set to this much before the moment, so that putting it right crosses the moment again.
constexpr int kHoursBeforeTheMomentAtMost = 30;

/// The failures of a service that the player meets, by what the service was told to do when the game asked it.
struct ServiceFailure {
    std::string_view Setting;
    std::string_view Behaviour;
    std::string_view What;
};
constexpr ServiceFailure kFailuresMet[] = {
    {"Ads.Show", "fail", "a video failed to play"},
};
/// The store looks this up as a purchase begins, unless it is then to stay silent, and again as it answers.
constexpr std::string_view kStoreBuy = "Store.Buy";
/// The store sheet's button that agrees to pay.
constexpr std::string_view kAgreeToPay = "Store_BuyButton";
/// Besides the message box, the texts that tell the player that something could not be done.
constexpr std::string_view kFailureTerms[] = {"BuyLives/Unavailable"};

/// Whether the message box or a text that tells of a failure is on show.
bool AFailureIsTold()
{
    if (Utils::messageBox && Utils::messageBox->IsActive())
        return true;
    return std::ranges::any_of(Survey::VisibleLabels(), [](const Ref<Label>& label) {
        return std::ranges::find(kFailureTerms, label->TermKey()) != std::end(kFailureTerms);
    });
}

/// Decides what to do next, as lines of a script.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    std::string NextLines()
    {
        struct Whim {
            int Weight;
            std::string (Monkey::*Lines)();
        };
        static constexpr Whim kWhims[] = {
            {300, &Monkey::DoAsShown},      {200, &Monkey::PressAButton}, {30, &Monkey::PressTwice},
            {20, &Monkey::PressTwoButtons}, {120, &Monkey::TapAnywhere},  {50, &Monkey::DragAnywhere},
            {30, &Monkey::GoBack},          {150, &Monkey::Hesitate},     {5, &Monkey::Zoom},
            {4, &Monkey::GoAway},           {3, &Monkey::UpsetAService},  {40, &Monkey::DoAsTheHandShows},
            {3, &Monkey::ChangeTheDate},
        };
        int total = 0;
        for (const Whim& whim : kWhims)
            total += whim.Weight;
        const Whim* chosen = kWhims;
        for (int lot = _random.Next(total); lot >= chosen->Weight; ++chosen)
            lot -= chosen->Weight;
        return (this->*chosen->Lines)();
    }

private:
    static std::string Written(Vec2 pixel)
    {
        return fmt::format("{} {}", Round(pixel.x), Round(Screen::Height() - pixel.y));
    }

    std::string Anywhere() { return Written({_random.Next(Screen::Width()), _random.Next(Screen::Height())}); }

    std::string DoAsShown()
    {
        if (const auto drag = HintedDrag())
            return fmt::format("drag {} {}\nwait 0.8", Written(drag->first), Written(drag->second));
        return Hesitate();
    }

    /// A player taps where a lesson's hand points, though it may be no button: a cell of the island, say.
    std::string DoAsTheHandShows() { return "follow 0.5"; }

    std::string PressAButton()
    {
        const std::vector<Vec2> buttons = Survey::PressablePixels();
        return buttons.empty() ? TapAnywhere() : "tap " + Written(_random.Pick(buttons));
    }

    std::string PressTwice()
    {
        const std::string press = PressAButton();
        return fmt::format("{0}\nwait {1:.2f}\n{0}", press, _random.Range(0, 0.2f));
    }

    std::string PressTwoButtons()
    {
        const std::string first = PressAButton();
        return first + "\nwait 0.07\n" + PressAButton();
    }

    std::string TapAnywhere() { return "tap " + Anywhere(); }

    std::string DragAnywhere()
    {
        const std::string from = Anywhere();
        return "drag " + from + " " + Anywhere();
    }

    std::string GoBack() { return "key back"; }
    std::string Hesitate() { return fmt::format("wait {:.2f}", _random.Range(0, 2)); }
    std::string Zoom() { return fmt::format("wheel {}", _random.Next(2) * 2 - 1); }
    std::string GoAway() { return fmt::format("away {}", _random.Pick(kSecondsAway)); }

    /// Sets the phone's date back by days, across a moment that the game has passed, or puts it right again.
    std::string ChangeTheDate()
    {
        if (_secondsSetBack > 0)
            return fmt::format("away {}", std::exchange(_secondsSetBack, 0));
        const DateTime now = DateTime::UtcNow();
        const DateTime local = now.ToLocalTime();
        std::vector<DateTime> moments = {now.AddDays(-1 - _random.Next(3))};
        for (DateTime month = DateTime(local.Year(), local.Month(), 1, 0, 0, 0, DateTimeKind::Local).ToUniversalTime();
             now - month < TimeSpan::FromDays(kDaysBackAtMost); month = month.AddMonths(-1))
            moments.push_back(month);
        for (const auto& [id, event] : EventDefinitions::AllEvents()) {
            for (const DateTime moment : {event.StartDate, event.EndDate}) {
                if (moment < now && now - moment < TimeSpan::FromDays(kDaysBackAtMost))
                    moments.push_back(moment);
            }
        }
        const DateTime moment = _random.Pick(moments);
        const double before = _random.Range(0.1f, static_cast<float>(kHoursBeforeTheMomentAtMost)) * 3600;
        _secondsSetBack = RoundToInt((now - moment).TotalSeconds() + before);
        return fmt::format("away {}", -_secondsSetBack);
    }

    std::string UpsetAService()
    {
        const char* service = _random.Pick(kServiceTroubles);
        return fmt::format("set option.{} {}", service, _random.Pick(kBehaviours));
    }

    Random _random;
    /// How far the date has been set back, to be put right.
    int _secondsSetBack = 0;
};

/// Compares what the player holds after each step with the step before, and fails the run on what does not add up.
class Auditor {
public:
    Auditor() : _last(Holdings::Observe())
    {
        Overrides::WatchLookups(
            [this](std::string_view setting, const std::string& behaviour) { Heard(setting, behaviour); });
    }
    ~Auditor() { Overrides::WatchLookups({}); }
    Auditor(const Auditor&) = delete;
    Auditor& operator=(const Auditor&) = delete;

    /// Before each step: listens to the store sheet's button that agrees to pay, which each sheet makes anew.
    void Expect()
    {
        for (const BoxCollider* collider : BoxCollider::All()) {
            if (collider->Owner().Name() != kAgreeToPay)
                continue;
            const Ref<Button> button = collider->Owner().Get<Button>();
            if (!button || (_agreeButton && &*_agreeButton == &*button))
                continue;
            _agreeButton = button;
            button->Clicked.Subscribe([agreed = _agreedToPay](Button&) { *agreed = true; });
        }
    }

    /// After each step.
    void Check(const std::string& step)
    {
        Holdings now = Holdings::Observe();
        std::vector<Discrepancy> discrepancies = Audit(_last, now);
        if (std::optional<Discrepancy> owed = _goods.Check(_last, now))
            discrepancies.push_back(std::move(*owed));
        if (std::optional<Discrepancy> untold = _telling.Check(now.Seconds, AFailureIsTold()))
            discrepancies.push_back(std::move(*untold));
        if (!discrepancies.empty()) {
            const Discrepancy& first = discrepancies.front();
            throw Failure(fmt::format("{}: {}, after `{}`", first.Check, first.What, step));
        }
        _last = std::move(now);
        _record = Utils::playerSave.Shared();
    }

private:
    /// What a service was told to do, as the game asks it: a refusal of a purchase that the player agreed to, or
    /// another failure of the table, is met.
    void Heard(std::string_view setting, const std::string& behaviour)
    {
        if (setting == kStoreBuy) {
            if (!std::exchange(_purchaseBegun, false)) {
                _purchaseBegun = behaviour != "silent";
                *_agreedToPay = false;
            } else if (behaviour == "fail" && *_agreedToPay) {
                _telling.Met("the store refused a purchase", Time::RealNow());
            }
            return;
        }
        for (const ServiceFailure& failure : kFailuresMet) {
            if (failure.Setting == setting && failure.Behaviour == behaviour)
                _telling.Met(std::string(failure.What), Time::RealNow());
        }
    }

    Holdings _last;
    std::shared_ptr<const void> _record = Utils::playerSave.Shared();
    GoodsWatch _goods;
    TellingWatch _telling;
    /// A purchase waits for the store's answer, and whether the player agreed to pay since it began. The button's
    /// handler may outlive the monkey.
    bool _purchaseBegun = false;
    std::shared_ptr<bool> _agreedToPay = std::make_shared<bool>(false);
    Ref<Button> _agreeButton;
};

/// Notices when the game has stopped answering.
class Watchdog {
public:
    void Check()
    {
        const std::string view =
            Strings::Join(Survey::PressableButtons(), " ") + (Utils::IsInGame() ? "\n" + DescribeBoard() : "");
        if (std::ranges::find(_views, view) == _views.end()) {
            _views[_viewsSeen++ % _views.size()] = view;
            _lastNews = Time::RealNow();
        } else if (Time::RealNow() - _lastNews > kStuckSeconds) {
            throw Failure("the game is stuck with these buttons: " + view);
        }
    }

private:
    std::array<std::string, kViewsRemembered> _views;
    std::size_t _viewsSeen = 0;
    double _lastNews = Time::RealNow();
};

/// The memory the process holds now, in megabytes.
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Runs a line, except that a lesson's hand out of sight when it is to be followed is left for another time, as a
/// player would scroll on or carry on; the count of them is reported at the end.
void ExecuteAsAPlayer(const Line& line, int& handsOutOfSight)
{
    try {
        Execute(line);
    } catch (const HandOutOfSight&) {
        ++handsOutOfSight;
    }
}

} // namespace

void ReleaseMonkey(float minutes, int seed)
{
    // The seed steers the game's own chances too (boards, offers, rewards), so two seeds play two different games
    // rather than two sets of taps on the same boards.
    Random::SetMasterSeed(static_cast<std::uint64_t>(seed));
    // Its own draws are kept apart from the game's, which start from the same number.
    Monkey monkey(~static_cast<std::uint64_t>(seed));
    Watchdog watchdog;
    Auditor auditor;
    const double startMegabytes = ResidentMegabytes();
    std::size_t linesRun = 0;
    int handsOutOfSight = 0;
    std::string script = fmt::format("seed {}\n", seed);
    try {
        for (const double end = Time::RealNow() + minutes * 60; Time::RealNow() < end;) {
            for (const Line& line : ParseScript(monkey.NextLines(), "monkey")) {
                const std::string step = Strings::Join(line.Words, " ");
                script += step + "\n";
                auditor.Expect();
                ExecuteAsAPlayer(line, handsOutOfSight);
                auditor.Check(step);
                ++linesRun;
            }
            watchdog.Check();
        }
    } catch (const Failure&) {
        fmt::print("# With the same options and data, these lines repeat it.\n{}", script);
        // Before the failure reaches standard error, so that it stands on a line of its own in a shared log.
        std::fflush(stdout);
        throw;
    }
    fmt::print("monkey: {} minutes, seed {}, {} lines, up to level {}, {} diamonds, {} components in the scene, "
               "{} hands out of sight, resident {:.0f} MB at the start and {:.0f} MB at the end\n",
               minutes, seed, linesRun, Utils::playerSave->GetCoreLevelProgress(), Utils::Diamonds,
               Scene::Root().GetAllInChildren<Component>().size(), handsOutOfSight, startMegabytes,
               ResidentMegabytes());
}

int RunMonkey(App::Options options, float minutes)
{
    // Printed with a failure, so that the run can be repeated.
    options.Date = options.Date.value_or(ThisMinute());
    fmt::print("launch --seed {}\nlaunch --date {}\n", options.Seed.value_or(1), options.Date->ToIsoString());
    HeadlessSession session(options);
    session.Launch();
    ReleaseMonkey(minutes, static_cast<int>(options.Seed.value_or(1)));
    return EXIT_SUCCESS;
}

} // namespace Dev
