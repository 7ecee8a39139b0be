#pragma once

/// The diamond trader delivers once in each day, counted back from its end. A day's delivery that is not collected is
/// lost. `IAP_TraderLastCollectionDate` is when the next one is ready.
namespace Island::Utils {

inline constexpr int kTraderDiamondsPerDay = 300;

/// False when there is nothing to collect. The caller pays the diamonds and saves.
bool MarkTraderDiamondsCollected();

} // namespace Island::Utils
